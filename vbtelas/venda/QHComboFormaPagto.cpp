/*
 * Offers the payment forms in a sorted, read-only combo and maps record pointers to entries and
 * back. OnInicializa loads the result of Lista, and the search by pointer is borrowed from the
 * payment condition combo, so both resolve duplicates alike.
 */
#include "vbtelas/venda/QHComboFormaPagto.h"

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbtelas/venda/QHComboCondicaoPagto.h"

CQHComboFormaPagto::CQHComboFormaPagto(wxWindow* pai, wxWindowID id)
    : CQHComboBox(pai, id, wxCB_READONLY | wxCB_SORT) {}

CQHComboFormaPagto::Itens CQHComboFormaPagto::Lista(CQHBufferDados* conexoes) {
    // The filter stays zeroed: unlike the condition combo, no validity restriction is set.
    _REG_QH_FILTRO_FORMA_PAGAMENTOPS filtro{};
    T_Lista<CQHDadosFormaPagto> lista;
    const long r = conexoes->BuscaFormasPagto(filtro, &lista);
    if (r < 0) {
        ReportaErroFatal(static_cast<uint32_t>(r), 369519,
                         static_cast<int32_t>(conexoes->GetUltimoErro()->GetCodigoServidor()),
                         "QHComboFormaPagto", 27, __DATE__);
    }
    Itens itens;
    for (int i = 0; i < lista.GetQuantidade(); ++i) {
        const CQHDadosFormaPagto& f = lista.GetRef(i);
        itens.emplace_back(f.GetDescricao(), f.GetPonteiroFormaPagto());
    }
    return itens;
}

void CQHComboFormaPagto::SetPosicao(unsigned long ponteiro) {
    std::vector<unsigned long> dados;
    // The pointers are read in the box's current order, which sorting can make different from that
    // of Lista.
    for (int i = 0; i < static_cast<int>(GetCount()); ++i) dados.push_back(GetDadoItem(i));
    // An unknown pointer gives -1, which clears the selection.
    SetSelection(CQHComboCondicaoPagto::Posicao(dados, ponteiro));
}

unsigned long CQHComboFormaPagto::GetPosicao() const {
    const int i = GetSelection();
    // Without a selection the answer is 0, so 0 cannot also identify a form.
    return i < 0 ? 0 : GetDadoItem(i);
}

long CQHComboFormaPagto::OnInicializa() {
    // Clearing first lets the list be loaded again without duplicates.
    Clear();
    for (const auto& [descricao, ponteiro] : Lista(GetConexoes())) AdicionaItem(descricao, ponteiro);
    return 0;
}
