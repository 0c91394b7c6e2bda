/*
 * Keeps a table of tool bar resources by id and builds a frame's tool bar from one of them. A
 * program must register the resource before CreateAndLoadStd, which goes through LoadToolBar to
 * LoadBitmap; there the strip is recoloured and cut into buttons. m_recurso remembers the id so
 * that a change of system colours can run LoadBitmap again.
 */
#include "vbtelas/kit/QHZVToolBar.h"

#include <map>
#include <mutex>

#include <wx/frame.h>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/BitmapSistema.h"

namespace {

std::mutex g_mutexRecursos;
std::map<int, RecursoBarraFerramentas>& Recursos() {
    static std::map<int, RecursoBarraFerramentas> r;
    return r;
}

}  // namespace

void RegistraRecursoBarra(int id, RecursoBarraFerramentas recurso) {
    std::lock_guard<std::mutex> t(g_mutexRecursos);
    Recursos()[id] = std::move(recurso);
}

const RecursoBarraFerramentas* ProcuraRecursoBarra(int id) {
    std::lock_guard<std::mutex> t(g_mutexRecursos);
    auto it = Recursos().find(id);
    // The pointer outlives the lock: a std::map entry keeps its address when others are added, but
    // registering the same id again overwrites what it points to.
    return it == Recursos().end() ? nullptr : &it->second;
}

bool CQHZVToolBar::CreateAndLoadStd(wxFrame* pai, int idRecurso) {
    if (!Create(pai, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                wxTB_FLAT | wxTB_HORIZONTAL | wxTB_DOCKABLE))
        return false;
    SetName(TextoParaWx("Barra de Ferramentas"));
    Bind(wxEVT_SYS_COLOUR_CHANGED, &CQHZVToolBar::OnSysColourChanged, this);
    if (!LoadToolBar(idRecurso)) return false;
    pai->SetToolBar(this);
    return true;
}

bool CQHZVToolBar::LoadToolBar(int idRecurso) {
    const RecursoBarraFerramentas* r = ProcuraRecursoBarra(idRecurso);
    if (!r || r->largura == 0 || r->altura == 0) return false;
    m_recurso = idRecurso;
    SetToolBitmapSize(wxSize(r->largura, r->altura));
    return LoadBitmap(idRecurso);
}

bool CQHZVToolBar::LoadBitmap(int idRecurso) {
    const RecursoBarraFerramentas* r = ProcuraRecursoBarra(idRecurso);
    if (!r) return false;
    wxBitmap tira = QHZVLoadMappedBitmapFromRes(r->dib, kMapaBarraFerramentas, 4);
    if (!tira.IsOk()) return false;
    // Cleared only once the new strip is good, so an unreadable one leaves the old buttons in
    // place.
    ClearTools();
    int imagem = 0;
    for (uint16_t comando : r->itens) {
        if (comando == 0) {
            AddSeparator();
            continue;
        }
        // Separators use up no picture: with items {100, 0, 101} and width 16, command 101 takes
        // picture 1, x 16 to 31.
        const wxRect area(imagem * r->largura, 0, r->largura, r->altura);
        ++imagem;
        if (area.GetRight() >= tira.GetWidth() || area.GetBottom() >= tira.GetHeight()) return false;
        AddTool(comando, wxString(), tira.GetSubBitmap(area));
    }
    m_recurso = idRecurso;
    return Realize();
}

void CQHZVToolBar::OnSysColourChanged(wxSysColourChangedEvent& evento) {
    if (m_recurso) LoadBitmap(m_recurso);
    evento.Skip();
}
