/*
 * Takes a report request from its kind number to a closed dialog. CriaRelatorio checks the local
 * folder, gets a dialog from the registered maker and shows it in a loop, calling
 * InicializaRelatorios before each showing unless the flag is set. The maker is shared by all
 * factories in the process and has to be registered before the first request.
 */
#include "vbtelas/menufiscal/QHRelatoriosFactory.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/integracao/QHVQDadosRelatorioInicializao.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/menufiscal/LogicaRelatorio.h"

namespace {

// A static inside the function is built on first use, so a maker can be registered even during
// static initialisation.
CQHRelatoriosFactory::Criador& CriadorAtual() {
    static CQHRelatoriosFactory::Criador criador;
    return criador;
}

}  // namespace

void CQHRelatoriosFactory::DefineCriador(Criador criador) { CriadorAtual() = std::move(criador); }

CQHRelatoriosFactory::~CQHRelatoriosFactory() { Finaliza(); }

void CQHRelatoriosFactory::CriaRelatorio(int tipo, bool flag) {
    if (GetPastaLocalVelmo().empty() && !flag) {
        MostraMensagem(nullptr, kMensagemSemPastaLocal, MB_OK | MB_ICONWARNING);
        return;
    }
    std::unique_ptr<Dialogo> dialogo;
    // The maker is tested before the call because calling an empty std::function throws; no maker,
    // or a null dialog from it, ends in the invalid-kind message.
    if (tipo >= CuponsEmitidos && tipo <= PagamentosPorCupom && CriadorAtual())
        dialogo = CriadorAtual()(tipo);
    if (!dialogo) {
        MostraMensagem(nullptr, kMensagemTipoInvalido, MB_OK | MB_ICONWARNING);
        return;
    }
    dialogo->SetFlagFabrica(flag);
    // One dialog object serves all rounds. Only a Cancel with a positive keep-filter value leads
    // to another round, and that value is read after each showing because the user may have
    // changed it.
    for (;;) {
        if (!flag && InicializaRelatorios(*dialogo) == 0) break;
        const int status =
            dialogo->Mostra(GetConexoes(), GetEmpresa(), GetUsuario(), GetNumeroSessao());
        if (status != IDCANCEL) break;
        if (LogicaRelatorio::GetManterFiltroAtivado(dialogo->GetTituloRelatorio()) <= 0) break;
    }
}

int CQHRelatoriosFactory::InicializaRelatorios(Dialogo& dialogo) {
    CQHVQDadosRelatorioInicializao dados;
    dados.SetTipoLinhaSubordinada(dialogo.GetTipoLinhaSubordinada());
    dados.SetEmpresa(GetEmpresa());
    dados.SetComponente(dialogo.GetComponente());
    dados.SetTitulo(dialogo.GetTituloRelatorio());
    // The same record carries the request out and brings back the report code and the return
    // value.
    CQHBufferDados* conexoes = GetConexoes();
    const long s = conexoes->InicializaRelatorio(&dados);
    if (s < 0)
        ReportaErroFatal(static_cast<uint32_t>(s), 408671,
                         static_cast<int32_t>(conexoes->GetUltimoErro()->GetCodigoServidor()),
                         "QHRelatoriosFactory", __LINE__, __DATE__);
    // A base that does not offer the initialisation answers with its
    // warning; the request ends with it shown instead of in silence.
    if (const uint32_t aviso = conexoes->GetUltimoErro()->GetCodigoErro(); aviso != 0) {
        MostraMensagem(nullptr, static_cast<int32_t>(aviso), MB_OK | MB_ICONWARNING);
        return 0;
    }
    dialogo.SetCodigoRelatorio(dados.GetRelatorio());
    return dados.GetRetorno();
}
