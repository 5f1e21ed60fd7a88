#include "datafiles/Teksty.h"

#include "datafiles/TxtFile.h"

std::string popupNameText;
std::string popupDeleteLead;
std::string popupDeleteText;

void Teksty::setup() {
    TTxtFile popup = loadTxtFile("txt/popup.txt");
    popupNameText = txtLine(popup, 1);
    popupDeleteLead = txtLine(popup, 2);
    popupDeleteText = txtLine(popup, 3);
}
