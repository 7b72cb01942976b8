#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/Gdi.h"
#include "standin/gdi/Calls.h"
#include "standin/gdi/fonts/Font.h"

namespace standin {

// What an HDC stands for. By itself it is a memory device context, which measures screen fonts and
// has nothing to draw on. It serves one thread at a time.
class DeviceContext {
 public:
  DeviceContext();
  virtual ~DeviceContext();

  // Null for a value that is no open device context's handle.
  static DeviceContext* FromHandle(HDC handle);
  HDC handle() { return reinterpret_cast<HDC>(this); }

  // Selects a font that has no handle.
  void SelectFont(const LOGFONTW& request);
  // Selects a font object, and answers the one that was selected. Null when it is none.
  HGDIOBJ SelectObject(HGDIOBJ font);
  // The selected font, realised; null when it cannot be.
  std::shared_ptr<Font> SelectedFont();

  // Serves ExtTextOutW, whose position is the top left corner of the first character's cell.
  virtual bool DrawCellText(POINTL corner, UINT options, const RECT* rect, std::u16string_view text,
                            std::span<const INT> advances);

 protected:
  const LOGFONTW& font_request() const { return request_; }
  virtual std::shared_ptr<Font> Realize(const LOGFONTW& request);
  void ForgetRealizedFont() { realized_.reset(); }

 private:
  CountedHandle counted_{"device context"};
  LOGFONTW request_;
  HGDIOBJ font_handle_;
  // The request that goes with the stock font's handle, so that selecting it back restores it.
  LOGFONTW own_request_;
  std::shared_ptr<Font> realized_;
};

}  // namespace standin
