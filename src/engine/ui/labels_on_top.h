// Draws all the texts under its node after everything else there. A crowd of labelled things then
// costs two draws, not two for every one that overlaps another.
#pragma once

#include "engine/ui/widget.h"

namespace wrigglet {

class LabelsOnTop : public Widget {};

}  // namespace wrigglet
