// The line memory and the line texts in it.
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

#include "editor/editor.h"

namespace editor {

namespace {

// A power of two, and each chunk aligned to it: a piece's chunk is its address rounded down.
constexpr std::size_t kChunkBytes = std::size_t(1) << 20;

struct Chunk {
  std::size_t users = 1;             // the pieces cut from it, and its OpenChunk while it is open
  std::size_t used = sizeof(Chunk);  // bytes from its start, this header included
};

Chunk* chunkOf(const void* piece) {
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(piece) & ~std::uintptr_t(kChunkBytes - 1);
  return reinterpret_cast<Chunk*>(at);
}

void release(Chunk* chunk) {
  if (--chunk->users == 0) ::operator delete(static_cast<void*>(chunk), std::align_val_t(kChunkBytes));
}

// The chunk that new pieces of one kind are cut from, held until a piece no longer fits.
class OpenChunk {
 public:
  OpenChunk() = default;
  OpenChunk(const OpenChunk&) = delete;
  OpenChunk& operator=(const OpenChunk&) = delete;
  ~OpenChunk() {
    if (chunk_) release(chunk_);
  }

  void* cut(std::size_t bytes, std::size_t alignment) {
    if (bytes > kChunkBytes - sizeof(Chunk)) throw std::bad_alloc();
    if (chunk_) {
      const std::size_t at = (chunk_->used + alignment - 1) / alignment * alignment;
      if (at + bytes <= kChunkBytes) {
        chunk_->used = at + bytes;
        ++chunk_->users;
        return reinterpret_cast<char*>(chunk_) + at;
      }
      release(chunk_);
    }
    chunk_ = new (::operator new(kChunkBytes, std::align_val_t(kChunkBytes))) Chunk;
    return cut(bytes, alignment);
  }

 private:
  Chunk* chunk_ = nullptr;
};

OpenChunk& nodeChunk() {
  static OpenChunk chunk;
  return chunk;
}

OpenChunk& textChunk() {
  static OpenChunk chunk;
  return chunk;
}

}  // namespace

void* AllocateLineNode(std::size_t bytes, std::size_t alignment) { return nodeChunk().cut(bytes, alignment); }

void ReleaseLinePiece(const void* piece) { release(chunkOf(piece)); }

LineText::LineText(std::string_view text) {
  if (text.empty()) return;
  if (text.size() > kMaxLineLength) throw std::length_error("a line of more than 255 characters");
  char* heapStr = static_cast<char*>(textChunk().cut(text.size() + 1, 1));
  heapStr[0] = static_cast<char>(static_cast<unsigned char>(text.size()));
  std::memcpy(heapStr + 1, text.data(), text.size());
  heapStr_ = heapStr;
}

LineText::LineText(const LineText& other) : heapStr_(other.heapStr_) {
  if (heapStr_) ++chunkOf(heapStr_)->users;
}

LineText::~LineText() {
  if (heapStr_) ReleaseLinePiece(heapStr_);
}

}  // namespace editor
