/*
 * Splits a command line into arguments and starts the named program from the installation folder,
 * or hands a file to the desktop's viewer. ExecutaModulo reduces the program to its bare name,
 * starts it and maps the errno to a start code; a code below 32 goes to MostraErroExecucao before
 * it is returned. ExecutaModuloShell first tries to raise a running program of that name and opens
 * the file only when that fails.
 */
#include "vbtelas/kit/ExecucaoModulo.h"

#include <strings.h>
#include <wx/app.h>

#include <cerrno>

#include "plataforma/ProcessosSistema.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbtelas/kit/ProcessManager.h"
#include "vbtelas/kit/RotinasTela.h"

std::vector<std::string> DivideLinhaComando(const std::string& linha) {
    std::vector<std::string> palavras;
    std::string atual;
    bool temPalavra = false;
    // Holds the quote character that opened the current stretch, or 0 outside quotes. The other
    // kind is plain text meanwhile, so "it's" gives it's.
    char aspa = 0;
    for (size_t i = 0; i < linha.size(); ++i) {
        const char c = linha[i];
        if (aspa) {
            if (c == aspa) {
                // The word goes on after the closing quote: a"b c"d is the single word ab cd.
                aspa = 0;
            } else if (aspa == '"' && c == '\\' && i + 1 < linha.size() && linha[i + 1] == '"') {
                atual += '"';
                ++i;
            } else {
                atual += c;
            }
        } else if (c == '"' || c == '\'') {
            aspa = c;
            // An opening quote already counts as a word, so "" yields an empty argument instead of
            // vanishing.
            temPalavra = true;
        } else if (c == ' ' || c == '\t') {
            if (temPalavra) palavras.push_back(atual);
            atual.clear();
            temPalavra = false;
        } else {
            atual += c;
            temPalavra = true;
        }
    }
    // The last word has no blank after it to push it; an unclosed quote also ends here, its text
    // kept.
    if (temPalavra) palavras.push_back(atual);
    return palavras;
}

// Errno 0 and result 0 mean opposite things: errno 0 becomes 33, while a result of 0 is out of
// memory.
int CodigoExecucao(int erro) {
    switch (erro) {
        case 0: return EXECUCAO_SUCESSO;
        case ENOMEM: return EXECUCAO_SEM_MEMORIA;
        case ENOENT: return EXECUCAO_ARQUIVO_NAO_ENCONTRADO;
        case ENOTDIR: return EXECUCAO_CAMINHO_NAO_ENCONTRADO;
        case ENOEXEC: return EXECUCAO_FORMATO_INVALIDO;
        // 31 is still below the 32 that counts as started, so an unlisted errno shows the generic
        // text.
        default: return 31;
    }
}

std::string TextoErroExecucao(int resultado) {
    switch (resultado) {
        case EXECUCAO_SEM_MEMORIA: return "Falta memória para executar este módulo.";
        case EXECUCAO_ARQUIVO_NAO_ENCONTRADO: return "Nome do executável inválido.";
        case EXECUCAO_CAMINHO_NAO_ENCONTRADO: return "Caminho do executável inválido.";
        case EXECUCAO_FORMATO_INVALIDO: return "O módulo a ser executado é inválido.";
        default: return "Não foi possível executar este módulo.";
    }
}

void MostraErroExecucao(int resultado) {
    MostraMensagemTexto(TIPO_MENSAGEM_ERRO, TextoErroExecucao(resultado), nullptr);
}

int ExecutaModulo(const std::string& linhaComando) {
    std::vector<std::string> argumentos = DivideLinhaComando(linhaComando);
    int resultado = EXECUCAO_ARQUIVO_NAO_ENCONTRADO;
    if (!argumentos.empty()) {
        // Only programs of the installation are started, by their bare name.
        std::string nome = ExtraiNomeArquivo(argumentos[0]);
        // A name that is only ".exe" stays whole, since cutting it would leave nothing.
        if (nome.size() > 4 && strcasecmp(nome.c_str() + nome.size() - 4, ".exe") == 0)
            nome.erase(nome.size() - 4);
        const std::string pasta = GetPastaInstalacao();
        if (pasta.empty()) {
            resultado = EXECUCAO_CAMINHO_NAO_ENCONTRADO;
        } else if (!nome.empty() && nome != "." && nome != "..") {
            argumentos[0] = pasta + nome;
            resultado = CodigoExecucao(processossistema::Inicia(argumentos, false));
        }
    }
    if (resultado < 32) MostraErroExecucao(resultado);
    return resultado;
}

// The result is 1 on both paths and does not follow ExecutaModulo's scale, where 1 would be a
// failure.
int ExecutaModuloShell(const std::string& caminho) {
    CProcessManager processos;
    if (processos.AtivaProcesso(ExtraiNomeArquivo(caminho))) return 1;
    // The opener may fail long after this returns (no viewer for the file
    // on this desktop): the user is then told where the file is, on the
    // screens' own thread.
    processossistema::AbreComVisualizador(caminho, [caminho](const std::string&) {
        if (wxTheApp == nullptr) return;
        wxTheApp->CallAfter([caminho] {
            MostraMensagemTexto(TIPO_MENSAGEM_AVISO,
                                "Nenhum programa abriu o arquivo. Ele foi gravado em:\n" + caminho,
                                nullptr);
        });
    });
    return 1;
}
