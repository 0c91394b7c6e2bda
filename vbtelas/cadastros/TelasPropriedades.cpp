/*
 * Registers the makers of the settings screens and opens the branch settings in one of two modes.
 * Since a maker receives only the context, AbrePropriedadesFilial leaves the mode in
 * g_soConfiguracao just before the open and the branch maker consumes it. The other makers pass
 * the context straight to their dialog.
 */
#include "vbtelas/cadastros/TelasPropriedades.h"

#include "plataforma/TiposWin.h"
#include "vbtelas/cadastros/QHAtalhosDlg.h"
#include "vbtelas/cadastros/QHImportarRegistrosDlg.h"
#include "vbtelas/cadastros/QHMonitoramentoSincronizacaoDlg.h"
#include "vbtelas/cadastros/QHPropriedadesDlg.h"
#include "vbtelas/cadastros/QHPropriedadesFilialDlg.h"

static_assert(IDD_PROPRIEDADES == LogicaPropriedades::IDD);
static_assert(IDD_PROPRIEDADES_FILIAL == LogicaPropriedadesFilial::IDD);
static_assert(IDD_IMPORTAR_REGISTROS == LogicaImportarRegistros::IDD);
static_assert(IDD_ATALHOS == LogicaAtalhos::IDD);
static_assert(IDD_MONITORAMENTO_SINCRONIZACAO == LogicaMonitoramentoSincronizacao::IDD);

namespace {
// The mode of the next branch-settings open; the factory's makers take only
// the context. User-interface thread only.
bool g_soConfiguracao = false;
}  // namespace

void RegistraTelasPropriedades() {
    CFabricaTelas::Registra(IDD_PROPRIEDADES, [](const ContextoTela& contexto) {
        return CQHPropriedadesDlg::Executa(contexto);
    });
    CFabricaTelas::Registra(IDD_PROPRIEDADES_FILIAL, [](const ContextoTela& contexto) {
        // Either route is enough: with contexto.opcao set, the configuration mode applies even if
        // AbrePropriedadesFilial was called with false.
        const bool soConfiguracao = g_soConfiguracao || contexto.opcao;
        // Cleared before the modal run, so that a branch-settings open made while this dialog is
        // up does not inherit the mode.
        g_soConfiguracao = false;
        return CQHPropriedadesFilialDlg::Executa(contexto, soConfiguracao);
    });
    CFabricaTelas::Registra(IDD_IMPORTAR_REGISTROS, [](const ContextoTela& contexto) {
        return CQHImportarRegistrosDlg::Executa(contexto);
    });
    CFabricaTelas::Registra(
        IDD_ATALHOS, [](const ContextoTela& contexto) { return CQHAtalhosDlg::Executa(contexto); });
    CFabricaTelas::Registra(IDD_MONITORAMENTO_SINCRONIZACAO, [](const ContextoTela& contexto) {
        return CQHMonitoramentoSincronizacaoDlg::Executa(contexto);
    });
}

int AbrePropriedadesFilial(const ContextoTela& contexto, bool soConfiguracao) {
    g_soConfiguracao = soConfiguracao;
    const int r = CFabricaTelas::Abre(IDD_PROPRIEDADES_FILIAL, contexto).value_or(IDCANCEL);
    // Needed when no maker is registered: the lambda never ran to clear the flag, and a true left
    // here would leak into the next open by id.
    g_soConfiguracao = false;
    return r;
}
