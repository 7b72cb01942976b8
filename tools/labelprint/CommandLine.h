#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace labelprint {

enum class ExitStatus { Printed = 0, Failed = 1, BadInput = 2 };

// The whole program. `arguments` are those after its name. Unless they name another folder, the
// driver's models lie beside its library.
ExitStatus Run(const std::vector<std::string>& arguments, const std::string& driver_library,
               std::ostream& standard_output, std::ostream& standard_error);

}  // namespace labelprint
