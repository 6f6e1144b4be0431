find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)

if(WRIGGLET_DEVELOPER)
  find_package(benchmark REQUIRED)
  find_package(GTest REQUIRED)
endif()

find_file(WRIGGLET_FONT_FILE Quicksand-Bold.ttf REQUIRED
  PATH_SUFFIXES share/fonts/truetype/quicksand share/fonts/quicksand share/fonts/TTF)
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/engine/ui/font.cpp
  PROPERTIES COMPILE_DEFINITIONS WRIGGLET_FONT_FILE="${WRIGGLET_FONT_FILE}")
