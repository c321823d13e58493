#pragma once
// Directions of travel on the grid: north is +Z, east +X.
enum class Direction : int { North = 0, South = 1, West = 2, East = 3, Zero = 4 };
