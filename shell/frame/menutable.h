// The shell's menu bar: the seven menus File, Edit, Window, Graphics, NMR, Options and
// Help as the kit's menu records, with their titles ('#' before the hot letter) and the
// help texts shown on row 25, and the ids of their titles and items.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "toolbox/menu.h"

namespace shell {

// The ids of the menu titles (..00) and of the commands the items give.
enum MenuCommand : std::int16_t {
  kFileMenu = 100,
  kCmdNew = 101,
  kCmdOpen = 102,
  kCmdClose = 103,
  kCmdSave = 104,
  kCmdSaveAs = 105,
  kCmdPrint = 106,
  kCmdPrinterSetup = 107,
  kCmdInfo = 108,
  kCmdDosShell = 109,
  kCmdExit = 110,
  kEditMenu = 200,
  kCmdActiveWindow = 201,
  kWindowMenu = 300,
  kCmdMainParameters = 301,  // 301..307: data windows 1..7
  kCmdFrequencies = 302,
  kCmdDipoleCouplings = 303,
  kCmdSpectrumConfiguration = 304,
  kCmdMolecularSymmetry = 305,
  kCmdPermutationOperators = 306,
  kCmdOutputParameters = 307,
  kGraphicsMenu = 400,
  kCmdDisplay = 401,
  kCmdLoadSpectrum = 402,
  kCmdPlotLayout = 403,
  kCmdTable = 404,
  kCmdPlotOutput = 405,
  kNmrMenu = 500,
  kCmdSimulation = 501,
  kCmdLineSpectrumAddition = 502,
  kCmdBandspecificLorentz = 503,
  kCmdNormalLorentz = 504,
  kCmdLorentzMixing = 505,
  kCmdIntensitySubtraction = 506,
  kCmdConverter = 507,
  kCmdViewReport = 508,
  kCmdPrintReport = 509,
  kOptionsMenu = 600,
  kCmdMouse = 601,
  kCmdSound = 602,
  kCmdPalette = 603,
  kCmdShadow = 604,
  kCmdDoubleFrame = 605,
  kHelpMenu = toolbox::kHelpMenuId,
  kCmdKeyboardHelp = 32001,
  kCmdHelpIndex = 32002,
};

// The seven menus in the bar's order, each its title record, its items and separators,
// and the end record.
extern const std::array<std::span<const toolbox::MenuRecord>, 7> kShellMenus;

// Adds the seven menus to `bar` in order; false when the kit refused one.
bool AddShellMenus(toolbox::MenuBar& bar);

}  // namespace shell
