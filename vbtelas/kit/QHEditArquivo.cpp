/*
 * A path edit whose logic sits in its model while this side supplies the windows. The model asks
 * for a path through its escolhe hook, which leads to Escolhe and a folder or file dialog; dropped
 * files go the other way, from SoltaArquivos into the model. Enter is caught in TeclaEspecial, so
 * the path is checked before the key goes any further.
 */
#include "vbtelas/kit/QHEditArquivo.h"

#include <wx/dirdlg.h>
#include <wx/dnd.h>
#include <wx/filedlg.h>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/TeclaNavegacao.h"

namespace {

class SoltaArquivos : public wxFileDropTarget {
public:
    explicit SoltaArquivos(CQHEditArquivo* edit) : m_edit(edit) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& nomes) override {
        std::vector<std::string> caminhos;
        for (const wxString& n : nomes) caminhos.push_back(TextoDeWx(n));
        m_edit->Altera([&] { m_edit->Logica().SoltaArquivos(caminhos); });
        return true;
    }

private:
    CQHEditArquivo* m_edit;
};

// The MFC filter ("text|pattern|...||") as wx takes it; "*.*" shows every
// file here, also those without a dot.
wxString FiltroWx(std::string filtro) {
    while (!filtro.empty() && filtro.back() == '|') filtro.pop_back();
    for (size_t i = filtro.find("|*.*"); i != std::string::npos; i = filtro.find("|*.*", i + 1)) {
        const size_t fim = i + 4;
        if (fim == filtro.size() || filtro[fim] == '|' || filtro[fim] == ';') filtro.replace(i, 4, "|*");
    }
    return TextoParaWx(filtro);
}

}  // namespace

CQHEditArquivo::CQHEditArquivo(wxWindow* pai, wxWindowID id, long estilo)
    : CQHEditConsulta(pai, id, estilo, std::make_unique<ModeloEditArquivo>()) {
    Logica().escolhe = [this](const PedidoArquivo& p) { return Escolhe(p); };
    AutoCompleteFileNames();
    // The window owns its drop target, so the target's plain pointer back to the edit does not
    // outlive it.
    SetDropTarget(new SoltaArquivos(this));
}

CQHEditArquivo::~CQHEditArquivo() = default;

// Empty when the user cancels, which is distinct from a chosen path.
std::optional<std::string> CQHEditArquivo::Escolhe(const PedidoArquivo& pedido) {
    if (pedido.pasta) {
        wxDirDialog d(this, wxDirSelectorPromptStr, TextoParaWx(pedido.diretorioInicial),
                      wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
        if (d.ShowModal() != wxID_OK) return std::nullopt;
        return TextoDeWx(d.GetPath());
    }
    long estilo = pedido.salvar ? (wxFD_SAVE | wxFD_OVERWRITE_PROMPT) : wxFD_OPEN;
    // wxFileDialog takes this flag for opening only.
    if (!pedido.salvar && pedido.deveExistir) estilo |= wxFD_FILE_MUST_EXIST;
    wxFileDialog d(this, wxFileSelectorPromptStr, TextoParaWx(pedido.diretorioInicial), wxEmptyString,
                   FiltroWx(pedido.filtro), estilo);
    if (!pedido.extensao.empty()) d.SetFilterIndex(0);
    if (d.ShowModal() != wxID_OK) return std::nullopt;
    std::string caminho = TextoDeWx(d.GetPath());
    // The dot is sought after the last slash, so with extension txt "/dados.v1/nota" becomes
    // "/dados.v1/nota.txt", while a name that has a dot is kept. Without a slash, rfind's npos
    // plus 1 wraps to 0 and the whole text is searched.
    if (pedido.salvar && !pedido.extensao.empty() && caminho.find('.', caminho.rfind('/') + 1) == std::string::npos)
        caminho += "." + pedido.extensao;
    return caminho;
}

bool CQHEditArquivo::TeclaEspecial(uint32_t tecla) {
    if (tecla != VK_RETURN) return CQHEditConsulta::TeclaEspecial(tecla);
    Sincroniza();
    const ResultadoFoco r = Consulta().PerdeFoco(DestinoFoco::Outro, false);
    Aplica();
    // False lets CQHEdit::OnTecla go on with Enter; true ends it there.
    if (!r.manterFoco) return false;
    SetFocus();
    SetSelection(-1, -1);
    return true;
}
