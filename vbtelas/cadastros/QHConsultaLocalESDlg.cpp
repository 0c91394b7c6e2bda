/*
 * Look-up of stock batches that keeps a whole copy of the chosen record beside the pointer kept by
 * the base class.
 */
#include "vbtelas/cadastros/QHConsultaLocalESDlg.h"

#include "vbtelas/cadastros/LogicaConsultaProduto.h"

const VarianteConsulta CQHConsultaLocalESDlg::kVariante{IDD_CONSULTA_LOCAL_ES,
                                                        "Consulta Local Estoque ", 450, 281, 13852};

CQHConsultaLocalESDlg::CQHConsultaLocalESDlg(wxWindow* pai)
    : CQHConsultaListaDlg(kVariante, [](const Registro& r) { return r.GetPonteiroVelmoLocal(); }, {},
                          pai) {}

void CQHConsultaLocalESDlg::PreparaGrade() {
    // The decimals are looked up for m_produto, so SetPonteiroProduto must come before the dialog
    // runs.
    GetGradeLista()->SetCasasDecimais(CasasDecimaisProduto(GetConexoes(), m_produto));
    CQHConsultaListaDlg::PreparaGrade();
}

void CQHConsultaLocalESDlg::Escolhe(long indice) {
    // A negative index leaves this blank, which clears the earlier choice. m_escolhido is assigned
    // only after the lookup, so an exception there leaves it as it was.
    CQHDadosSaldoLoteEstoque escolhido;
    if (indice >= 0) {
        T_Lista<CQHDadosSaldoLoteEstoque>* lista = Logica().Exibida();
        if (!lista) throw CInvalidArgException("no list to choose from");
        escolhido = lista->GetRef(static_cast<int>(indice));
    }
    m_escolhido = escolhido;
    CQHConsultaListaDlg::Escolhe(indice);
}

void CQHConsultaLocalESDlg::Cancela() {
    m_escolhido = CQHDadosSaldoLoteEstoque();
    CQHConsultaListaDlg::Cancela();
}
