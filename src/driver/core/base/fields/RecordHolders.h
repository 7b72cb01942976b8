// The records from which bar code, RFID and magnetic-stripe fields are made.
#pragma once

#include "fonts/datafonts/records/FieldRecordHolder.h"
#include "fonts/datafonts/records/UT2DBarCodeData.h"
#include "fonts/datafonts/records/UTBarCodeData.h"
#include "fonts/datafonts/records/UTMagStripeData.h"
#include "fonts/datafonts/records/UTRFIDData.h"

namespace kestrun {

using BarCodeRecordHolder = FieldRecordHolder<UTBarCodeData>;
using BarCode2DRecordHolder = FieldRecordHolder<UT2DBarCodeData>;
using RfidRecordHolder = FieldRecordHolder<UTRFIDData>;
using MagStripeRecordHolder = FieldRecordHolder<UTMagStripeData>;

}  // namespace kestrun
