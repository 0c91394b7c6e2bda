/*
 * Reads the printers, groups them by branch and shows the groups as a tree whose items carry
 * numeric pointers. MontaFiliais does the reading and sorting without touching a window;
 * OnInicializa turns its result into items, and GetFilialSelecionada leads from the selection back
 * to a branch through Dado. Zero means "no data" throughout, so a branch or printer pointer of 0
 * could not be told from the root.
 */
#include "vbtelas/cadastros/QHTreeCaixas.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbtelas/kit/ApresentadorWx.h"

namespace {

// The tree owns this object once it is attached and deletes it with its item. The number alone
// does not tell a branch from a till; the item's level does.
class DadoItem : public wxTreeItemData {
public:
    explicit DadoItem(uint32_t dado) : valor(dado) {}
    uint32_t valor;
};

}  // namespace

CQHTreeCaixas::CQHTreeCaixas(wxWindow* pai, wxWindowID id, const wxPoint& posicao,
                             const wxSize& tamanho)
    : wxTreeCtrl(pai, id, posicao, tamanho, wxTR_DEFAULT_STYLE | wxTR_SINGLE) {}

CQHTreeCaixas::~CQHTreeCaixas() { Finaliza(); }

long CQHTreeCaixas::MontaFiliais(CQHBufferDados& conexoes, std::vector<FilialArvoreCaixas>& filiais) {
    filiais.clear();
    _REG_QH_FILTRO_EMISSOR_ECFPS filtro{};
    T_Lista<CQHDadosEmissorECF> emissores;
    const long s = conexoes.BuscaEmissorECF(filtro, &emissores, 1);
    if (s < 0)
        ReportaErroFatal(static_cast<uint32_t>(s), 384976,
                         static_cast<int32_t>(conexoes.GetUltimoErro()->GetCodigoServidor()),
                         "QHTreeCaixas", 36, __DATE__);
    // The groups point into emissores, which must stay unchanged until the loop below ends. The
    // map yields ascending branch pointers, so that is the order of the reads.
    std::map<uint32_t, std::vector<const CQHDadosEmissorECF*>> grupos;
    for (int i = 0; i < emissores.GetQuantidade(); ++i)
        grupos[emissores.GetRef(i).GetPonteiroFilial()].push_back(&emissores.GetRef(i));
    long resultado = 0;
    std::vector<std::pair<std::string, FilialArvoreCaixas>> lidas;
    for (const auto& [ponteiro, caixas] : grupos) {
        CQHDadosFilial filial;
        resultado = conexoes.LeBufferFilial(ponteiro, &filial);
        // Which branches are kept after a failure depends on pointer order, not on code order;
        // those read before it are still sorted and delivered.
        if (resultado < 0) break;
        FilialArvoreCaixas no;
        no.ponteiroFilial = ponteiro;
        no.texto = filial.GetCodigo() + " - " + filial.GetNomeFantasia();
        for (const CQHDadosEmissorECF* e : caixas) {
            char texto[32];
            // In UTF-8 the fixed text takes 12 bytes and a 32-bit int at most 11, so with the NUL
            // no more than 24 of the 32 bytes are used.
            std::snprintf(texto, sizeof texto, "Caixa Nº - %d", static_cast<int>(e->GetNroCaixa()));
            no.caixas.push_back({e->GetPonteiroECF(), texto});
        }
        // The code travels beside the node as its sort key. Codes compare as text, so "10" would
        // come before "2".
        lidas.emplace_back(filial.GetCodigo(), std::move(no));
    }
    // Sorted by branch code so that the order repeats; equal codes by pointer.
    std::stable_sort(lidas.begin(), lidas.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [codigo, no] : lidas) filiais.push_back(std::move(no));
    return resultado;
}

long CQHTreeCaixas::OnInicializa() {
    const long base = CQHBaseParaRotinas::OnInicializa();
    if (base < 0) return base;
    std::vector<FilialArvoreCaixas> filiais;
    const long resultado = MontaFiliais(*GetConexoes(), filiais);
    // AddRoot needs an empty tree and no step here clears one, so this may run once per tree.
    const wxTreeItemId raiz = AddRoot(TextoParaWx("Todos os Caixas"), -1, -1, new DadoItem(0));
    for (const FilialArvoreCaixas& f : filiais) {
        const wxTreeItemId no =
            AppendItem(raiz, TextoParaWx(f.texto), -1, -1, new DadoItem(f.ponteiroFilial));
        for (const auto& c : f.caixas)
            AppendItem(no, TextoParaWx(c.texto), -1, -1, new DadoItem(c.ponteiroECF));
    }
    // After a failed branch read the nodes are there, but the root stays collapsed and the status
    // goes to the caller.
    if (resultado >= 0) Expand(raiz);
    return resultado;
}

// An invalid item, an item without data and data of another type all give 0, since the cast then
// yields null.
uint32_t CQHTreeCaixas::Dado(const wxTreeItemId& item) const {
    const auto* d = item.IsOk() ? dynamic_cast<DadoItem*>(GetItemData(item)) : nullptr;
    return d ? d->valor : 0;
}

// With till 10 under branch 2 selected, the item moves up to the branch node and the result is 2.
// A branch node has children, so it is not moved and gives its own pointer.
uint32_t CQHTreeCaixas::GetFilialSelecionada() const {
    wxTreeItemId item = GetSelection();
    if (!item.IsOk()) return 0;
    // A till: no children, data of its own; its branch is the parent.
    if (!ItemHasChildren(item) && Dado(item) != 0) item = GetItemParent(item);
    if (!item.IsOk() || item == GetRootItem() || !ItemHasChildren(item)) return 0;
    return Dado(item);
}
