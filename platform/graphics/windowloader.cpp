// The window backend from its module (orva-window.so), loaded when a window is first
// asked for and kept loaded to the end of the process.
#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/graphics/graphicsbackend.h"
#include "platform/graphics/sdl/sdlwindow.h"

namespace pc {

namespace {

constexpr const char* kWindowModule = "orva-window.so";

std::filesystem::path programDirectory() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

// The module beside the program; a program of the build tree's tests/ finds it in bin/.
WindowModuleEntry loadWindowModule() {
  const std::filesystem::path dir = programDirectory();
  for (const std::filesystem::path& candidate : {dir / kWindowModule, dir / ".." / "bin" / kWindowModule}) {
    void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) continue;
    if (void* entry = dlsym(handle, kWindowModuleEntry)) return reinterpret_cast<WindowModuleEntry>(entry);
    dlclose(handle);
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<GraphicsBackend> makeWindowBackend(int width, int height, WindowInput input) {
  static const WindowModuleEntry entry = loadWindowModule();
  if (entry == nullptr) return nullptr;
  return std::unique_ptr<GraphicsBackend>(entry(width, height, &input));
}

}  // namespace pc
