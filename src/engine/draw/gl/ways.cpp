/*
 * Notes the distinct ways in which draws and copies are made while a `WayRecorder` lives.
 * `NoteUse` and `NoteBound` only remember, for the calling thread, which sources a program has and
 * which picture a unit holds. `NoteDraw` joins that with the state it asks of OpenGL and puts the
 * result into the recorder's set. It therefore has to be called once the program, pictures, state
 * and target of the draw are all in place.
 */
#include "engine/draw/gl/ways.h"

#include <atomic>
#include <bit>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace wrigglet::gl {
namespace {

std::atomic<std::set<DrawingWay>*> recording = nullptr;
std::mutex recordingLock;
/// Unless every thread's ways are noted.
std::optional<std::thread::id> recordedThread;

/// Of this thread's context.
struct ContextNotes {
  std::unordered_map<GLuint, std::size_t> programSources;
  std::array<PictureKind, DrawingWay::kUnits> bound{};
};
thread_local ContextNotes notes;

// 256 passes, while 6 and 0 do not.
bool IsEven(int extent) { return std::has_single_bit(static_cast<unsigned>(extent)); }

GLint Get(GLenum what) {
  GLint value = 0;
  glGetIntegerv(what, &value);
  return value;
}

/// A shader is compiled for the format of the picture that it draws into. Only the read binding
/// tells it, and only the target's order of channels.
GLint TargetFormat() {
  // The read binding is put back at the end, so a copy whose source is already bound there still
  // reads from it.
  const GLint read = Get(GL_READ_FRAMEBUFFER_BINDING);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(Get(GL_DRAW_FRAMEBUFFER_BINDING)));
  const GLint format = Get(GL_IMPLEMENTATION_COLOR_READ_FORMAT);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  return format;
}

/// The pictures that the program in use reads, by the units that its samplers name.
std::array<PictureKind, DrawingWay::kUnits> ReadByProgram(GLuint program) {
  std::array<PictureKind, DrawingWay::kUnits> read{};
  GLint uniforms = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniforms);
  for (GLint i = 0; i < uniforms; ++i) {
    std::array<GLchar, 64> name{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
    if (type != GL_SAMPLER_2D) continue;
    GLint unit = 0;
    glGetUniformiv(program, glGetUniformLocation(program, name.data()), &unit);
    // A unit that no sampler names keeps the empty kind, so a picture left bound by an earlier
    // draw does not make a new way. Units from `kUnits` up are left out.
    if (unit >= 0 && unit < static_cast<GLint>(read.size())) read.at(unit) = notes.bound.at(unit);
  }
  return read;
}

void Note(DrawingWay way) {
  const std::lock_guard lock(recordingLock);
  if (recordedThread && *recordedThread != std::this_thread::get_id()) return;
  // Loaded again under the lock, because the recorder may have gone since the caller looked. Its
  // destructor takes the same lock, so the set is not touched once that has run.
  if (std::set<DrawingWay>* ways = recording.load()) ways->insert(way);
}

}  // namespace

PictureKind::PictureKind(glm::ivec2 size, GLenum format, GLint filter, int samples)
    : format(format),
      filter(filter),
      samples(samples),
      isEvenWide(IsEven(size.x)),
      isEvenHigh(IsEven(size.y)) {}

// Keeps only the address of `ways`, so the set must outlive the recorder.
WayRecorder::WayRecorder(std::set<DrawingWay>& ways, Threads threads) {
  const std::lock_guard lock(recordingLock);
  if (threads == Threads::This) recordedThread = std::this_thread::get_id();
  recording = &ways;
}

WayRecorder::~WayRecorder() {
  const std::lock_guard lock(recordingLock);
  recording = nullptr;
  recordedThread.reset();
}

void NoteUse(GLuint program, std::size_t sources) {
  if (recording.load() != nullptr) notes.programSources[program] = sources;
}

void NoteBound(int unit, const PictureKind& picture) {
  if (recording.load() != nullptr && unit >= 0 && unit < static_cast<int>(notes.bound.size())) {
    notes.bound.at(unit) = picture;
  }
}

void NoteDraw() {
  if (recording.load() == nullptr) return;
  const auto program = static_cast<GLuint>(Get(GL_CURRENT_PROGRAM));
  const bool blends = glIsEnabled(GL_BLEND) != 0;
  const bool tests = glIsEnabled(GL_DEPTH_TEST) != 0;
  // Settings of a feature that is off count as 0. Two draws without blending are then one way,
  // whatever blend factors were left behind.
  const auto ifOn = [](bool on, GLenum what) { return on ? Get(what) : 0; };
  // A program that `NoteUse` did not note on this thread while recording gets 0 for its sources.
  DrawingWay way{.kind = DrawingWay::Kind::Draw,
                 .program = notes.programSources[program],
                 .state = {blends, ifOn(blends, GL_BLEND_SRC_RGB), ifOn(blends, GL_BLEND_DST_RGB),
                           ifOn(blends, GL_BLEND_SRC_ALPHA), ifOn(blends, GL_BLEND_DST_ALPHA),
                           ifOn(tests, GL_DEPTH_FUNC), ifOn(tests, GL_DEPTH_WRITEMASK)},
                 .read = ReadByProgram(program),
                 .targetSamples = Get(GL_SAMPLES),
                 .targetFormat = TargetFormat(),
                 .intoWindow = Get(GL_DRAW_FRAMEBUFFER_BINDING) == 0};
  Note(way);
}

void NoteCopy(const PictureKind& from) {
  if (recording.load() == nullptr) return;
  Note({.kind = DrawingWay::Kind::Copy,
        .read = {from},
        .targetSamples = Get(GL_SAMPLES),
        .targetFormat = TargetFormat(),
        .intoWindow = Get(GL_DRAW_FRAMEBUFFER_BINDING) == 0});
}

}  // namespace wrigglet::gl
