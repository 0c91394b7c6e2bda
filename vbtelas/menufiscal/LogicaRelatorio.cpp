/*
 * Carries a report from a fresh data file name to the start of the report program, and keeps each
 * report's filter setting. NomeArquivoTemporario gives the name, and ExecutaRelatorio takes it
 * back with the status of the data call; a bad status, folder or name ends there with a message
 * and no start. GetRazaoSocial is the one part that reads business data. The two replaceable
 * functions, the profile name and the name counter are process-wide, so a change reaches all later
 * calls.
 */
#include "vbtelas/menufiscal/LogicaRelatorio.h"

#include <atomic>
#include <cstdlib>

#include "plataforma/ArquivoTemporario.h"
#include "plataforma/Processo.h"
#include "plataforma/ProcessosSistema.h"
#include "plataforma/Registro.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosInicializacaoIn.h"
#include "vbnucleo/registros/QHDadosInicializacaoOut.h"
#include "vbtelas/kit/ExecucaoModulo.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {

// Built on first use, so it is ready even for a call made during another file's static
// initialisation. Empty means the default source, which is decided anew for each name.
LogicaRelatorio::FonteAleatoria& Fonte() {
    static LogicaRelatorio::FonteAleatoria fonte;
    return fonte;
}
LogicaRelatorio::InicioPrograma& Inicio() {
    static LogicaRelatorio::InicioPrograma inicio;
    return inicio;
}
std::string& Perfil() {
    static std::string perfil;
    return perfil;
}
// Atomic, so names drawn on several threads of one process get different numbers even when their
// random characters agree.
std::atomic<int>& Contador() {
    static std::atomic<int> contador{1};
    return contador;
}

// Takes the server's code from the connection's last error, so call it before anything else uses
// that connection. It does not return, so the callers need no branch after it.
[[noreturn]] void Fatal(CQHBaseParaRotinas& dono, long status, int32_t numero, int32_t linha) {
    ReportaErroFatal(static_cast<uint32_t>(status), numero,
                     static_cast<int32_t>(dono.GetConexoes()->GetUltimoErro()->GetCodigoServidor()),
                     "QHRelatorioBaseDlg", linha, __DATE__);
}

}  // namespace

void LogicaRelatorio::DefineFonteAleatoria(FonteAleatoria fonte) { Fonte() = std::move(fonte); }
void LogicaRelatorio::DefineInicioPrograma(InicioPrograma inicio) { Inicio() = std::move(inicio); }

std::string LogicaRelatorio::NomeArquivoTemporario(const std::string& codigo) {
    // Each name draws from the kernel: two programs started together never
    // share a sequence, so the server never mixes their reports' data.
    const std::string letras =
        SorteiaCaracteresNome(3, Fonte() ? Fonte() : arquivotemporario::BytesAleatorios);
    // Checked before the counter moves, so a failed draw uses up no number. With CFE, K3Z and a
    // counter at 1 the name is CFEK3Z1.tmp.
    if (letras.size() != 3) return {};
    return codigo + letras + std::to_string(Contador().fetch_add(1)) + ".tmp";
}

std::vector<std::string> LogicaRelatorio::ArgumentosPrograma(const std::string& pastaERP,
                                                             const std::string& nomeArquivo,
                                                             bool flag) {
    // Folder and program are joined without a separator, so the folder must bring its closing
    // slash: /erp/ gives /erp/VbListagens.
    return {pastaERP + kPrograma, "-E" + nomeArquivo, flag ? "-TI" : "-TV"};
}

int LogicaRelatorio::ExecutaRelatorio(long status, const std::string& nomeArquivo, bool flag) {
    if (status == kSemDados) {
        MostraMensagemTexto(TIPO_MENSAGEM_ERRO, kTextoSemDados, nullptr);
        return 0;
    }
    if (status != 0) {
        MostraMensagemTexto(TIPO_MENSAGEM_ERRO, kTextoExcecao, nullptr);
        return 0;
    }
    std::string pasta;
    GetPastaProdutoPorSigla(GetSiglaProduto(PRODUTO_VELMO_EMPRESARIAL), pasta);
    // Only the program in the ERP's own folder: never a path search, never a
    // line that a blank in the folder could split into another program.
    if (pasta.empty() || pasta[0] != '/') {
        MostraErroExecucao(EXECUCAO_CAMINHO_NAO_ENCONTRADO);
        return EXECUCAO_CAMINHO_NAO_ENCONTRADO;
    }
    // Refuses the empty name that NomeArquivoTemporario gives when its source fails, and a name
    // with a folder in front of it.
    if (nomeArquivo.empty() || ExtraiNomeArquivo(nomeArquivo) != nomeArquivo) {
        MostraMensagemTexto(TIPO_MENSAGEM_ERRO, kTextoExcecao, nullptr);
        return 0;
    }
    const auto argumentos = ArgumentosPrograma(pasta, nomeArquivo, flag);
    const int erro =
        Inicio() ? Inicio()(argumentos) : processossistema::Inicia(argumentos, false, nullptr);
    const int resultado = CodigoExecucao(erro);
    // Codes below 32 are failures and get their box here, so a caller that receives one need not
    // show it again.
    if (resultado < 32) MostraErroExecucao(resultado);
    return resultado;
}

std::string LogicaRelatorio::GetRazaoSocial(CQHBaseParaRotinas& dono, uint32_t filial) {
    if (filial != 0) {
        CQHDadosFilial registro;
        const long s = dono.GetConexoes()->LeBufferFilial(filial, &registro);
        if (s < 0) Fatal(dono, s, 408662, __LINE__);
        return registro.GetRazaoSocial();
    }
    CQHDadosInicializacaoIn entrada;
    entrada.SetEmpresa(dono.GetEmpresa());
    entrada.SetPonteiroUsuario(dono.GetUsuario());
    entrada.SetNumeroSessao(dono.GetNumeroSessao());
    entrada.SetCodigoModulo(GetSiglaProduto(PRODUTO_PAF));
    entrada.SetNumeroModulo(static_cast<uint16_t>(PRODUTO_PAF));
    CQHDadosInicializacaoOut saida;
    const long s = dono.GetConexoes()->GetRazaoSocial(&entrada, &saida);
    if (s < 0) Fatal(dono, s, 408654, __LINE__);
    return saida.GetRazaoSocial();
}

std::string LogicaRelatorio::GetChaveManterFiltro(const std::string& titulo) {
    return "MFA " + titulo;
}

void LogicaRelatorio::DefinePerfil(const std::string& perfil) { Perfil() = perfil; }

std::string LogicaRelatorio::GetChavePerfil() {
    std::string perfil = Perfil();
    // Worked out on each call, so DefinePerfil counts from the next read or write. Without it
    // Caixa.exe gives Caixa and a.b.exe gives a.b; a name whose only dot comes first stays whole,
    // as cutting there would leave nothing.
    if (perfil.empty()) {
        perfil = ExtraiNomeArquivo(processo::CaminhoExecutavel());
        const auto ponto = perfil.rfind('.');
        if (ponto != std::string::npos && ponto > 0) perfil.erase(ponto);
    }
    return "Software\\ZV Revevuvo\\" + perfil + "\\" + kSecaoPerfil;
}

int LogicaRelatorio::GetManterFiltroAtivado(const std::string& titulo) {
    // A stored 0 and a value never stored look the same to the caller.
    return static_cast<int>(
        Registro::LeNumero(Colmeia::Usuario, GetChavePerfil(), GetChaveManterFiltro(titulo))
            .value_or(0));
}

void LogicaRelatorio::SetManterFiltroAtivado(const std::string& titulo, int valor) {
    Registro::GravaNumero(Colmeia::Usuario, GetChavePerfil(), GetChaveManterFiltro(titulo),
                          static_cast<uint32_t>(valor));
}
