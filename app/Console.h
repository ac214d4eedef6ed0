#pragma once

namespace App {

/// Prints the running runtime's logs from now on: information to standard output, and the others, named, to standard
/// error.
void LogToConsole();

}  // namespace App
