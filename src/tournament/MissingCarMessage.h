#pragma once

// Tells the user, in a modal box, that a stored tournament names a car the database no longer
// holds. What the tournament storage shows unless its owner gives it another notice.
void showMissingCarMessage();
