/*
 * Backs HDC and HFONT values with heap objects whose addresses are the handles. One registry,
 * under one mutex, lists the live ones, and the GDI functions look a handle up there before using
 * it. Selecting a font only copies its request into the context; the font is realised when
 * SelectedFont first needs it, and every new selection drops the realised one.
 */
#include "standin/gdi/DeviceContext.h"

#include <mutex>
#include <set>
#include <typeinfo>
#include <utility>

#include "standin/gdi/fonts/ScreenFont.h"
#include "standin/kernel/Unicode.h"

struct FontObject {
  LOGFONTW request;
  standin::CountedHandle counted{"font"};
};

namespace standin {
namespace {

// Handles come back from programs, so each is looked up before it is trusted.
struct Handles {
  std::mutex mutex;
  std::set<const void*> contexts;
  std::set<const void*> fonts;
};

Handles& Live() {
  static Handles handles;
  return handles;
}

// The registry's own address serves as the handle, so no font object can share it.
HGDIOBJ StockFont() { return &Live(); }

// Ownership passes to whoever holds the handle, until DeleteDC.
HDC CreateMemoryContext() { return std::make_unique<DeviceContext>().release()->handle(); }

}  // namespace

DeviceContext::DeviceContext()
    : request_(MakeLogFont(u"", 0)), font_handle_(StockFont()), own_request_(request_) {
  const std::lock_guard lock(Live().mutex);
  Live().contexts.insert(this);
}

DeviceContext::~DeviceContext() {
  const std::lock_guard lock(Live().mutex);
  Live().contexts.erase(this);
}

DeviceContext* DeviceContext::FromHandle(HDC handle) {
  const std::lock_guard lock(Live().mutex);
  // The lock covers only the lookup, so no other thread may delete the context while the caller
  // uses the pointer.
  if (Live().contexts.contains(handle)) return reinterpret_cast<DeviceContext*>(handle);
  SetLastError(ERROR_INVALID_HANDLE);
  return nullptr;
}

void DeviceContext::SelectFont(const LOGFONTW& request) {
  request_ = own_request_ = request;
  font_handle_ = StockFont();
  realized_.reset();
}

HGDIOBJ DeviceContext::SelectObject(HGDIOBJ font) {
  const std::lock_guard lock(Live().mutex);
  // A refused handle leaves the selection as it was. The lock is held until the request is copied,
  // so that DeleteObject cannot free the font in between.
  if (font != StockFont() && !Live().fonts.contains(font)) return nullptr;
  request_ = font == StockFont() ? own_request_ : static_cast<HFONT>(font)->request;
  realized_.reset();
  return std::exchange(font_handle_, font);
}

std::shared_ptr<Font> DeviceContext::SelectedFont() {
  // A failure is not remembered: the next call tries again.
  if (!realized_) realized_ = Realize(request_);
  return realized_;
}

std::shared_ptr<Font> DeviceContext::Realize(const LOGFONTW& request) {
  return ScreenFont::Realize(request);
}

bool DeviceContext::DrawCellText(POINTL, UINT, const RECT*, std::u16string_view,
                                 std::span<const INT>) {
  return true;
}

}  // namespace standin

using namespace standin;

HDC CreateCompatibleDC(HDC dc) {
  return Fallible<HDC>(__func__, nullptr, [&] {
    return !dc || DeviceContext::FromHandle(dc) ? CreateMemoryContext() : nullptr;
  });
}

HDC CreateDCW(const WCHAR* driver, const WCHAR*, const WCHAR*, const DEVMODEW*) {
  return Fallible<HDC>(__func__, nullptr, [&] {
    return driver && EqualNoCase(driver, u"DISPLAY") ? CreateMemoryContext() : nullptr;
  });
}

BOOL DeleteDC(HDC dc) {
  DeviceContext* context = DeviceContext::FromHandle(dc);
  // A printer's context belongs to the program that made it.
  if (!context || typeid(*context) != typeid(DeviceContext)) return FALSE;
  delete context;
  return TRUE;
}

int SetMapMode(HDC dc, int mode) {
  // GDI answers the previous mode, which is MM_TEXT here since no other is accepted; 0 means
  // failure.
  return DeviceContext::FromHandle(dc) && mode == MM_TEXT ? MM_TEXT : 0;
}

HFONT CreateFontIndirectW(const LOGFONTW* request) {
  return Fallible<HFONT>(__func__, nullptr, [&] {
    auto font = std::make_unique<FontObject>();
    font->request = *request;
    const std::lock_guard lock(Live().mutex);
    // Inserted while `font` still owns the object, so that it is freed if the set runs out of
    // memory.
    Live().fonts.insert(font.get());
    return font.release();
  });
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  DeviceContext* context = DeviceContext::FromHandle(dc);
  return context ? context->SelectObject(object) : nullptr;
}

BOOL DeleteObject(HGDIOBJ object) {
  const std::lock_guard lock(Live().mutex);
  // Erasing first makes a second deletion of the same handle fail instead of freeing twice. The
  // stock font is never in the set, and deleting it succeeds without effect.
  if (Live().fonts.erase(object) == 0) return object == StockFont();
  delete static_cast<HFONT>(object);
  return TRUE;
}

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, const WCHAR* text,
                 UINT count, const INT* advances) {
  return Fallible<BOOL>(__func__, FALSE, [&] {
    DeviceContext* context = DeviceContext::FromHandle(dc);
    return context && context->DrawCellText({x, y}, options, rect, {text, count},
                                            {advances, advances ? count : 0});
  });
}
