/*
 * Answers the report dialogs' questions on company name, kept filter and start code by passing the
 * dialog's title, branch and factory flag to the static functions of LogicaRelatorio.
 */
#include "vbtelas/menufiscal/QHRelatorioBaseDlg.h"

#include "vbtelas/menufiscal/LogicaRelatorio.h"

CQHRelatorioBaseDlg::CQHRelatorioBaseDlg(uint32_t idDialogo) : CQHDialogEx(idDialogo, nullptr) {}

// The derived part is already destroyed here, so virtual calls made by Finaliza no longer reach
// the report's own overrides.
CQHRelatorioBaseDlg::~CQHRelatorioBaseDlg() { Finaliza(); }

std::string CQHRelatorioBaseDlg::GetRazaoSocial() {
    return LogicaRelatorio::GetRazaoSocial(*this, GetPonteiroFilial());
}

std::string CQHRelatorioBaseDlg::GetChaveManterFiltro() {
    return LogicaRelatorio::GetChaveManterFiltro(GetTituloRelatorio());
}

int CQHRelatorioBaseDlg::GetManterFiltroAtivado() {
    return LogicaRelatorio::GetManterFiltroAtivado(GetTituloRelatorio());
}

void CQHRelatorioBaseDlg::SetManterFiltroAtivado(int valor) {
    LogicaRelatorio::SetManterFiltroAtivado(GetTituloRelatorio(), valor);
}

int CQHRelatorioBaseDlg::ExecutaRelatorio(CQHRelatorioBaseDlg* dialogo, long status,
                                          const std::string& nomeArquivo) {
    // A null dialogo is accepted and counts as a factory flag of false.
    return LogicaRelatorio::ExecutaRelatorio(status, nomeArquivo,
                                             dialogo != nullptr && dialogo->GetFlagFabrica());
}

int CQHRelatorioBaseDlg::Mostra(CQHBufferDados* conexoes, const std::string& empresa,
                                uint32_t usuario, int32_t sessao) {
    // Null keeps whatever connections the dialog already has.
    if (conexoes) SetConexoes(conexoes);
    return InicializaDlg(empresa, usuario, sessao, false);
}
