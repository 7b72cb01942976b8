#pragma once

#include <array>
#include <cstdint>

#include "foundation/containers/Flags.h"
#include "foundation/math/OMeasure.h"
#include "foundation/text/CodePages.h"

namespace kestrun {

// The point of an object that the printer's position refers to.
enum class Anchor : uint8_t {
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  BaselineLeft,
  BaselineRight
};

// Where a pen's thickness lies against the position of a line or the outline of a box.
enum class ThicknessAnchor : uint8_t { Center = 0, Edge = 1, Outer = Edge, Inner = 2 };

// The side of the printhead along which the stock runs.
enum class StockTracking : uint8_t { Right, Left, Center };

enum class TransformOrigin : uint8_t { Fixed, Adjustable };

// The compass directions of the printer's X and Y axes.
enum class TransformSystem : uint8_t { ES, SW, EN, WN, NE };

enum class ColorMode : uint16_t {
  Spot2 = 0x01,
  Spot3 = 0x02,
  Spot4 = 0x04,
  ProcessCMY = 0x08,
  ProcessCMYK = 0x10,
  Spectrum16 = 0x20,
  Spectrum24 = 0x40,
  Spectrum32 = 0x80,
  Any = 0xFF,
};

// These two have the numbers of the DEVMODE's dmColor and dmDuplex.
enum class DefaultColor : uint8_t { Monochrome = 1, Color = 2 };
enum class DuplexMode : uint8_t { Simplex = 1, Vertical = 2, Horizontal = 3 };

// The numbers of the DEVMODE's dmDefaultSource.
enum class PaperSource : uint16_t {
  None = 0,
  Upper = 1,
  Lower = 2,
  Middle = 3,
  Manual = 4,
  Envelope = 5,
  Auto = 7,
  Tractor = 8,
  Cartridge = 14,
  Roll = 256,
  Direct = 257,
};

enum class TextCapability : uint16_t {
  Rotation = 0x01,
  AnyRotation = 0x02,
  AnisotropicScaling = 0x04,
  Vertical = 0x08,
  NoScaling = 0x10,
};

enum class FontDownload : uint16_t {
  TrueType = 0x01,
  Bitmap = 0x02,
  BitmapAt0Degrees = 0x04,
  BitmapAt90Degrees = 0x08,
  TrueTypeSymbolFont = 0x10,
};

// The kinds of port, and two marks that are kept with the ports that report status.
enum class PortFlag : uint16_t {
  Serial = 0x0001,
  Parallel = 0x0002,
  USB = 0x0004,
  TcpIp = 0x0008,
  Firewire = 0x0010,
  CleaningSupportOnly = 0x0080,
  Cleaning = 0x8000,
};

// The ports on which the completion of a page or job cannot be verified.
enum class NoVerifyPort : uint32_t {
  Serial = 0x0100,
  Parallel = 0x0200,
  USB = 0x0400,
  TcpIp = 0x0800,
  Firewire = 0x1000,
};

enum class StatusMonitoring : uint16_t { Off, OnDemand, Continuous, DuringPrintJobsOnly };
enum class StatusDisplay : uint16_t { ShowWindow = 1, ShowWindowOnError = 2, ShowIcon = 4 };
// Verifying each page includes verifying the job.
enum class VerifyComplete : uint16_t { Job = 0x2, Page = 0x3 };

// The answers about a printer that the driver needs most often, gathered from the model database
// and the queue's settings. It is plain data, so that the model cache can keep a copy.
struct ModelRecord {
  // What a count is when the model sets no limit to it.
  static constexpr uint16_t kNoLimit = 32767;

  // A length of the model that a setting of the queue can replace.
  struct AdjustableLength {
    OMeasure in_effect;
    OMeasure model;
  };

  template <typename T>
  struct Range {
    T default_value{};
    T maximum{};
    T minimum{};
  };

  struct Resolution {
    bool operator==(const Resolution&) const = default;

    uint16_t x = 0;
    uint16_t y = 0;
  };

  // The three names are in the code page of all the names that the model gives.
  char company_name[32] = {};
  char product_name[40] = {};
  char font_prefix[12] = {};
  uint32_t name_code_page = kAnsiCodePage;

  AdjustableLength unprintable_width;
  AdjustableLength horizontal_offset;
  AdjustableLength vertical_offset;
  OMeasure printable_width;
  OMeasure printable_length;
  OMeasure default_stock_width;
  OMeasure default_stock_length;
  OMeasure default_liner_width;
  OMeasure minimum_stock_length;
  OMeasure maximum_stock_length;
  OMeasure minimum_stock_width;
  OMeasure maximum_stock_width;
  AdjustableLength unprintable_left;
  AdjustableLength unprintable_right;
  AdjustableLength unprintable_top;
  AdjustableLength unprintable_bottom;
  bool has_unprintable_margins = false;
  bool continuous_variable_length = false;
  bool continuous_fixed_length = false;
  StockTracking stock_tracking = {};

  Flags<ColorMode> color_modes;
  DefaultColor default_color = DefaultColor::Monochrome;
  bool duplex = false;
  DuplexMode default_duplex_mode = DuplexMode::Simplex;

  // Orientations count quarter turns.
  uint8_t orientation = 0;
  uint8_t default_orientation = 0;
  uint8_t model_default_orientation = 0;
  TransformSystem transform_system = {};
  TransformOrigin transform_origin = {};
  bool flip_180 = false;
  uint16_t map_resolution = 0;

  uint16_t maximum_line_thickness = 0;
  ThicknessAnchor line_thickness_anchor = {};
  Anchor line_anchor = {};
  uint16_t maximum_box_thickness = 0;
  ThicknessAnchor box_thickness_anchor = {};
  Anchor box_anchor = {};
  bool box_fill = false;
  Anchor bar_code_anchor = {};
  bool bar_code_anchor_relative = false;
  bool white_on_black_text_background = false;
  Anchor text_anchor = {};
  bool text_anchor_relative = false;
  Flags<TextCapability> text_capabilities;

  uint16_t copies_limit = 0;
  Flags<FontDownload> font_downloads;

  Flags<PortFlag> bidirectional_ports;
  StatusMonitoring default_status_monitoring = {};
  Flags<StatusDisplay> default_status_display;
  Flags<VerifyComplete> verify_complete;
  Flags<PortFlag> status_ports;
  Flags<NoVerifyPort> no_verify_ports;
  uint32_t delayed_close_period = 0;

  bool variable_printhead = false;
  bool variable_x_resolution = false;
  Range<OMeasure> printhead_base_width;
  Range<uint32_t> printhead_quantity;
  Range<uint32_t> printhead_resolution_x;
  Range<uint32_t> printhead_resolution_y;

  // The first is the printer's resolution; unused entries of both lists are zero.
  std::array<Resolution, 8> resolutions = {};
  std::array<PaperSource, 4> paper_sources = {};
};

}  // namespace kestrun
