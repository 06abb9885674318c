#pragma once

class Data;
class QLabel;

// A coin's picture in its cell: the national side when the collection holds the coin, else the missing-coin
// mode the user chose.
void drawCellPicture(Data& data, QLabel* box, int displayIndex, int coinset, int coinIndex);
