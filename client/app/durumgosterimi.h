#pragma once

struct DurumVerisi;
struct TForm1Ui;

// The apply step of the status refresh, on the user-interface thread: writes the ticker, the
// three banners and the tab counters from what the refresh read, item by item, and shows the
// messages of the items that failed in the same order. An item that failed leaves its control
// as it was.
void DurumGoster(TForm1Ui &ui, const DurumVerisi &veri);
