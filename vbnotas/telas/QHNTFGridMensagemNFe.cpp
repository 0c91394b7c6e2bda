/*
 * Shows an invoice's NF-e status messages in four fixed columns whose cell texts come from
 * CLogicaTabNFe. Callers change the list through Mensagens() and then call AtualizaGrade.
 */
#include "vbnotas/telas/QHNTFGridMensagemNFe.h"

namespace {

// Kind 4 is the date column's own text kind.
const std::vector<ColunaRegistro> kColunas = {{CLogicaTabNFe::kTitulos[0], 1, 80, 4, 2},
                                              {CLogicaTabNFe::kTitulos[1], 0, 100, 3, 2},
                                              {CLogicaTabNFe::kTitulos[2], 0, 200, 3, 2},
                                              {CLogicaTabNFe::kTitulos[3], 0, 450, 3, 2}};

}  // namespace

CQHNTFGridMensagemNFe::CQHNTFGridMensagemNFe(wxWindow* pai, wxWindowID id)
    : CQHGridLista(pai, id, "NTFGridMensagemNFe", kColunas) {
    // The base is built before m_mensagens, so the list's address is handed over here, once the
    // member exists.
    SetLista(&m_mensagens);
}

void CQHNTFGridMensagemNFe::AtualizaGrade() {
    if (GetGridCore()) AtualizaLinhas();
}

// A row with no message behind it returns false and leaves texto as it was.
bool CQHNTFGridMensagemNFe::TextoRegistro(long registro, int indice, std::string& texto) {
    const CQHDadosNotaFiscalMensagemNFe* m = Registro(registro);
    if (!m) return false;
    texto = CLogicaTabNFe::TextoMensagem(*m, indice);
    return true;
}
