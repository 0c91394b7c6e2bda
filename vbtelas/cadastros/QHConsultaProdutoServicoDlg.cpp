/*
 * Product look-up over a list of pointers, with a name field, a search button and a count; the
 * zero after the name field's id leaves the edit's default length.
 */
#include "vbtelas/cadastros/QHConsultaProdutoServicoDlg.h"

#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/QHGridProdutoServico.h"

const VarianteConsulta CQHConsultaProdutoServicoDlg::kVariante{
    IDD_CONSULTA_PRODUTO_SERVICO, "Consulta de Produtos / Serviços", 534, 301, 13039, 13040, 0, 13038,
    13041, 13042};

CQHConsultaProdutoServicoDlg::CQHConsultaProdutoServicoDlg(wxWindow* pai)
    : CQHConsultaDlg(kVariante, pai) {}

CQHGridConsulta* CQHConsultaProdutoServicoDlg::CriaGrade(wxWindow* pai, wxWindowID id) {
    return new CQHGridProdutoServico(pai, id);
}

void CQHConsultaProdutoServicoDlg::PreparaGrade() {
    // The logic gets its connections before Prepara, and the grid its branch and price table
    // before the list whose products it reads with them.
    m_logica.SetConexoes(GetConexoes());
    m_logica.Prepara();
    auto* grade = static_cast<CQHGridProdutoServico*>(GetGrade());
    grade->SetPonteiroFilial(m_filial);
    grade->SetPonteiroTabelaPreco(m_tabela);
    grade->SetLista(m_logica.Exibida());
}
