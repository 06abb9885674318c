#pragma once

// Twips (1/1440 inch) and pixels, from the screen's real dots per inch.
double twipsPerPixelX();
double twipsPerPixelY();
double pixelsToTwipsX(double x);
double pixelsToTwipsY(double y);
double twipsToPixelsX(double x);
double twipsToPixelsY(double y);
