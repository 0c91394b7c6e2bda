/*
 * Feeds the base field grid with the product table, its captions and its starting column widths.
 */
#include "vbtelas/menufiscal/QHGridCamposExportacaoProduto.h"

#include "vbnucleo/regras/QHTrataDadosExportacao.h"

CQHGridCamposExportacaoProduto::CQHGridCamposExportacaoProduto(wxWindow* pai, wxWindowID id)
    : CQHGridCamposExportacaoBase(pai, id, LogicaCamposExportacao::TabelaProduto()) {}

CQHGridCamposExportacaoProduto::~CQHGridCamposExportacaoProduto() { GuardaLayout(); }

std::string CQHGridCamposExportacaoProduto::GetNomeCampo(uint32_t campo) const {
    // Without a catalogue the caption is empty instead of a lookup.
    return m_trata ? CQHTrataDadosExportacao::GetNomeCampo(
                         static_cast<ECamposProduto::CamposProduto>(campo))
                   : std::string();
}

int CQHGridCamposExportacaoProduto::GetTamanhoInicial(int coluna) const {
    // Column 1 is the size; any other index gets 170 with that column hidden, 130 with it shown.
    if (coluna == 1) return kLarguraTamanho;
    return m_tamanhoOculto ? kLarguraCampoSemTamanho : kLarguraCampo;
}
