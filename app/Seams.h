#pragma once

namespace App {

/// Hands the framework what it needs of the floors above it.
void ConnectUpperFloors();

}  // namespace App
