/*
 * Supplies the coupon variant of the field grid: it hands the base class the coupon section table
 * and answers its virtual calls for field names and column widths.
 */
#include "vbtelas/menufiscal/QHGridCamposExportacaoCupom.h"

#include "vbnucleo/regras/QHTrataDadosExportacao.h"

CQHGridCamposExportacaoCupom::CQHGridCamposExportacaoCupom(wxWindow* pai, wxWindowID id)
    : CQHGridCamposExportacaoBase(pai, id, LogicaCamposExportacao::TabelaCupom()) {}

// GuardaLayout runs here, while virtual calls still reach this class's overrides; in the base
// destructor they no longer would.
CQHGridCamposExportacaoCupom::~CQHGridCamposExportacaoCupom() { GuardaLayout(); }

std::string CQHGridCamposExportacaoCupom::GetNomeCampo(uint32_t campo) const {
    return m_trata ? CQHTrataDadosExportacao::GetNomeCampo(
                         static_cast<ECamposCupom::CamposCupom>(campo))
                   : std::string();
}

int CQHGridCamposExportacaoCupom::GetTamanhoInicial(int coluna) const {
    if (coluna == 1) return kLarguraTamanho;
    return m_tamanhoOculto ? kLarguraCampoSemTamanho : kLarguraCampo;
}
