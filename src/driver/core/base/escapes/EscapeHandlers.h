// What the escapes do. The table in prtdev_escape.cpp says which code has which handler.
#pragma once

#include <cstdint>

#include "driver/core/base/escapes/EscapeCall.h"

namespace kestrun::escapes {

// Answers the escape's result. One that refuses its input has changed nothing.
using Handler = int32_t(const EscapeCall& call);

// QueryEscapes.cpp: what the printer can do, and how the job is set up.
Handler QueryCapabilities;
Handler QueryDriverInfo;
Handler QueryManufacturerInfo;
Handler QueryClockCapabilities;
Handler QueryTemplateCapabilities;
Handler QueryMagStripeCapabilities;
Handler QueryWhiteOnBlackBackground;
Handler QueryReserved;
Handler QueryOrientation;
Handler QueryDriverExtra;
Handler QueryJobOptions;
Handler QuerySurfaceKinds;
Handler AnswerPrintTicket;

// JobEscapes.cpp: how the job is printed.
Handler Greet;
Handler Attach;
Handler Acknowledge;
Handler SetApplicationValue;
Handler FilterJobFlags;
Handler SetJobFlags;
Handler StartNextJob;
Handler SetCopyCount;
Handler SetCopies;
Handler SetLabelCount;
Handler SetJobOptions;
Handler SetQuantityOptions;
Handler SetTemplate;
Handler SetJobMarkupOptions;
Handler SwitchJobMarkup;
Handler SetSurfaceKind;

// TextEscapes.cpp: what becomes of the texts that follow.
Handler SetTextHandling;
Handler SetMarkupMarkers;
Handler SetReadingOrder;
Handler AddTextModifier;
Handler SetSerialization;
Handler UseStoredSerialNumbers;

// FieldEscapes.cpp: objects on the page.
Handler AddBarCode;
Handler AddBarCode2D;
Handler AddMagStripe;
Handler AddRfidRecord;
Handler AddRfidRequest;
Handler AddLine;
Handler AddBox;
Handler AddBareText;

// RfidEscapes.cpp: tags and their data.
Handler QueryRfidCapabilities;
Handler WriteRfidTagTypeNames;
Handler WriteEpcEncodings;
Handler EncodeRfidData;
Handler SetRfidJobSettings;

// FontEscapes.cpp: the printer's fonts and encodings, and downloads of fonts.
Handler QueryPrinterFont;
Handler QueryFontInfo;
Handler QueryEncoding;
Handler DownloadSoftFontHeader;
Handler DownloadSoftFontData;
Handler DownloadSoftFontGlyph;

// CacheEscapes.cpp: formats and graphics in the printer's memory.
Handler BeginPageImage;
Handler PlacePageImage;
Handler AutoFlushCache;
Handler ManageCache;
Handler QueryCacheSettings;
Handler SetCacheSettings;
Handler QueryCacheRecords;
Handler ManageCacheRecord;

// PrinterEscapes.cpp: bytes and commands for the printer, and what only its language understands.
Handler Passthrough;
Handler WriteRawOutput;
Handler CancelBatch;
Handler SetUpPrinter;
Handler PassLanguageValue;
Handler PassLanguageRecord1;
Handler PassLanguageRecord2;
Handler PassLanguageRecord3;

// TimingTest.cpp
Handler RunTimingTest;

}  // namespace kestrun::escapes
