/*
 * Sets up a non-graphic command font. The two known subtypes get a fixed name, and another value
 * gets none here.
 */
#include "fonts/datafonts/DataFont_Utility.h"

namespace kestrun {

DataFont_Utility::DataFont_Utility(UtilityFontType subtype) : subtype_(subtype) {
  SetKind(DataFontKind::Utility);
  SetNonGraphic(true);
  if (subtype == UtilityFontType::PrinterCommand) SetName("Printer Command");
  if (subtype == UtilityFontType::DriverCommand) SetName("Driver Command");
}

}  // namespace kestrun
