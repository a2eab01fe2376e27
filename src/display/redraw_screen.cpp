/*
 * Redraws the code panel and the symbol page on a freshly cleared area.
 */
#include "display/redraw_screen.h"

#include "display/code_panel.h"
#include "display/screen_setup.h"
#include "display/symbol_page.h"

namespace morvetha {

void RedrawScreen(DisplayContext& context, std::int16_t codePage, std::int16_t symbolPage,
                  const Assignments& assignments) {
  // Comes before the clear, which would otherwise work in whatever viewport was left in force.
  SetDrawingArea(context.screen, context.display);
  context.screen.ClearScreen();
  RedrawCodePanel(context, codePage, assignments);
  DrawSymbolPage(context, symbolPage);
}

}  // namespace morvetha
