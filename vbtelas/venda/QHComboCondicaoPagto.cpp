/*
 * Fills a sorted, read-only combo with payment conditions and converts between record pointers and
 * list positions. OnInicializa loads what Lista returns, but the box sorts by name, so SetPosicao
 * collects the pointers from the box itself and not from the order of Lista.
 */
#include "vbtelas/venda/QHComboCondicaoPagto.h"

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"

CQHComboCondicaoPagto::CQHComboCondicaoPagto(wxWindow* pai, wxWindowID id)
    : CQHComboBox(pai, id, wxCB_READONLY | wxCB_SORT) {}

CQHComboCondicaoPagto::Itens CQHComboCondicaoPagto::Lista(CQHBufferDados* conexoes) {
    _REG_QH_FILTRO_CONDICAO_PAGAMENTOPS filtro{};
    filtro.SomenteValidas = 1;
    T_Lista<CQHDadosCondicaoPagto> lista;
    const long r = conexoes->BuscaCondicaoPagto(filtro, &lista, 1);
    // The report carries both the negative result and the server's code from the connection's last
    // error.
    if (r < 0) {
        ReportaErroFatal(static_cast<uint32_t>(r), 369501,
                         static_cast<int32_t>(conexoes->GetUltimoErro()->GetCodigoServidor()),
                         "QHComboCondicaoPagto", 28, __DATE__);
    }
    Itens itens;
    for (int i = 0; i < lista.GetQuantidade(); ++i) {
        const CQHDadosCondicaoPagto& c = lista.GetRef(i);
        itens.emplace_back(c.GetNome(), c.GetPonteiroCondicaoPagto());
    }
    return itens;
}

int CQHComboCondicaoPagto::Posicao(const std::vector<unsigned long>& dados, unsigned long dado) {
    // Searching from the end makes the last duplicate win: 7 in {7, 9, 7} gives 2.
    for (int i = static_cast<int>(dados.size()) - 1; i >= 0; --i)
        if (dados[static_cast<size_t>(i)] == dado) return i;
    return -1;
}

void CQHComboCondicaoPagto::SetPosicao(unsigned long ponteiro) {
    std::vector<unsigned long> dados;
    for (int i = 0; i < static_cast<int>(GetCount()); ++i) dados.push_back(GetDadoItem(i));
    SetSelection(Posicao(dados, ponteiro));
}

unsigned long CQHComboCondicaoPagto::GetPosicao() const {
    const int i = GetSelection();
    // No selection is a negative index and must not reach GetDadoItem.
    return i < 0 ? 0 : GetDadoItem(i);
}

long CQHComboCondicaoPagto::OnInicializa() {
    // Emptied first, so initialising again does not double the entries.
    Clear();
    for (const auto& [nome, ponteiro] : Lista(GetConexoes())) AdicionaItem(nome, ponteiro);
    return 0;
}
