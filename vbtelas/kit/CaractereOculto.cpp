#include "vbtelas/kit/CaractereOculto.h"

#include <glib-object.h>
#include <wx/textctrl.h>

void FixaCaractereOculto(wxTextCtrl& edit) {
    auto* objeto = static_cast<GObject*>(static_cast<void*>(edit.GetHandle()));
    const GType entrada = g_type_from_name("GtkEntry");
    // A multi-line edit is a text view in a scrolled window: nothing to keep.
    if (!objeto || entrada == 0 || !g_type_is_a(G_OBJECT_TYPE(objeto), entrada)) return;
    gboolean mostraTexto = FALSE;
    guint caractere = 0;
    g_object_get(objeto, "visibility", &mostraTexto, "invisible-char", &caractere, nullptr);
    if (mostraTexto) g_object_set(objeto, "invisible-char", caractere, nullptr);
}
