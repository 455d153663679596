// The limits the suite's programs share: the data steps of a spectrum and its points, the
// spins of a spin system and its symmetry input, the dataset's two-digit numbers, the
// files that RAVO and ZOLT connect.
#pragma once

#include <cstddef>

namespace suite {

// A spectrum has 10 to 2000 data steps, so at most 2001 points: the engine, the shell's
// forms, its viewer and the tools all take that many.
inline constexpr int kMinDataSteps = 10;
inline constexpr int kMaxDataSteps = 2000;
inline constexpr int kMaxSpectrumPoints = kMaxDataSteps + 1;

// The shell's forms and dataset hold 2 to 8 spins: its data windows are laid out for
// eight. The engine's tables take up to 10, for datasets written by other means; its
// symmetry tables and the sizes of its blocks are defined up to there.
inline constexpr int kShellMinSpins = 2;
inline constexpr int kShellMaxSpins = 8;
inline constexpr int kEngineMaxSpins = 10;

// The symmetry input, alike in the shell and the engine: a character table of at most
// 10 classes (and as many species), a group of at most 24 permutation operators, and an
// operator line of 30 spin fields (its cycles times their length).
inline constexpr int kMaxClasses = 10;
inline constexpr int kMaxOperators = 24;
inline constexpr int kOperatorSpinFields = 30;

// The largest whole number of the dataset's two-digit fields (the job number, an
// iso-value, a spin of an operator), as the shell's forms edit them.
inline constexpr int kMaxTwoDigitNumber = 99;

// The files RAVO.INI and ZOLT.INI name at most.
inline constexpr std::size_t kMaxConnectedFiles = 10;

}  // namespace suite
