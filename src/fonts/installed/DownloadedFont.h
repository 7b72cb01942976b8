#pragma once

#include "fonts/FixedPoint.h"
#include "fonts/encodings/EncodingTable.h"
#include "fonts/installed/DownloadedFontInfo.h"
#include "foundation/containers/OList.h"
#include "foundation/text/OString.h"
#include "platform/Gdi.h"

namespace kestrun {

class ORegistry;

enum class DownloadedFontType : uint16_t { Unknown = 0, Scalable = 1, FixedSize = 2 };
enum class DownloadedFontStatus : uint16_t { Available = 0, Pending = 1, Unavailable = 2 };

// A font that the printer's settings list as present in its memory, with the screen font that it
// was made from.
class DownloadedFont : public ONode {
 public:
  // Reads the values whose paths begin with `prefix`. An absent one gives 0 or the empty text.
  void Load(const ORegistry& registry, const OString& prefix);

  const DownloadedFontInfo& GetInfo() const { return info_; }
  DownloadedFontType GetType() const { return type_; }
  bool HasFixedSize() const { return type_ == DownloadedFontType::FixedSize; }
  DownloadedFontStatus GetStatus() const { return status_; }
  bool IsAvailable() const { return status_ != DownloadedFontStatus::Unavailable; }

  const OString& GetFaceName() const { return face_name_; }
  uint16_t GetWeight() const { return weight_; }
  bool IsItalic() const { return italic_ != 0; }
  uint8_t GetCharSet() const { return charset_; }
  bool Matches(const LOGFONTW& request) const;
  bool HasSameStyle(const DownloadedFont& other) const;

  // These have a meaning for a font of fixed size only.
  uint16_t GetCellHeight() const { return info_.cell_height; }
  uint16_t GetCharHeight() const { return info_.char_height; }
  uint16_t GetWidth() const { return info_.average_width; }
  uint16_t GetPointSize() const { return point_size_; }
  uint32_t GetScaleFactor() const { return scale_factor_; }
  const EncodingTable& GetEncodingTable() const { return encoding_table_; }

  void SetInfo(const DownloadedFontInfo& info) { info_ = info; }
  void SetType(DownloadedFontType type) { type_ = type; }
  void SetStatus(DownloadedFontStatus status) { status_ = status; }
  void SetFaceName(const OString& face_name) { face_name_ = face_name; }
  void SetWeight(uint16_t weight) { weight_ = weight; }
  void SetItalic(uint8_t italic) { italic_ = italic; }
  void SetCharSet(uint8_t charset) { charset_ = charset; }
  void SetPointSize(uint16_t point_size) { point_size_ = point_size; }
  void SetScaleFactor(uint32_t scale_factor) { scale_factor_ = scale_factor; }
  void SetEncodingTable(const EncodingTable& table) { encoding_table_ = table; }

 private:
  DownloadedFontInfo info_{};
  DownloadedFontType type_ = DownloadedFontType::Unknown;
  DownloadedFontStatus status_ = DownloadedFontStatus::Available;
  OString face_name_ = "Arial";
  uint16_t weight_ = FW_NORMAL;
  uint8_t italic_ = 0;
  uint8_t charset_ = ANSI_CHARSET;
  uint16_t point_size_ = 120;  // Tenths of a point.
  uint32_t scale_factor_ = kFixedOne;
  EncodingTable encoding_table_{};
};

}  // namespace kestrun
