// File names in the working folder, matched without regard to letter case:
// GENEA.DAT names the file genea.dat when that is the one that exists.
#pragma once

#include <string>
#include <string_view>

namespace herd {

// The name of the existing file in the working folder whose name equals `name`
// without regard to ASCII letter case (an exact match first); `name` itself
// when there is none.
std::string resolve_file_name(std::string_view name);

// What stands under the name `on_disk` in place of a file, in the words of
// the messages: "es una carpeta", "es un enlace a un fichero que no existe",
// "es una tubería (FIFO), no un fichero", "es un dispositivo, no un fichero",
// ...; empty for an ordinary file and for a name that nothing takes. Asked
// of the name itself, so that nothing is opened: a FIFO without a writer
// would keep an open waiting for ever.
std::string not_a_file(const std::string& on_disk);

// True when something of that name (without regard to letter case) is in the
// working folder, whatever it is: a file, a folder, a link that leads nowhere.
bool something_named(std::string_view name);

}  // namespace herd
