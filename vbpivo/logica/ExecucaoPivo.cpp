/*
 * Turns a bare program name into a running process of the installation, or into a start code that
 * says why not. ExecutaModulo checks name and folder, tries to raise a running copy, and only then
 * asks for a session and spawns. MontaLinha builds the argument vector, whose last entry the
 * session step may rewrite. What depends on the installation or the running system goes through
 * the Sistema reference, whose real version is the adapter in the unnamed namespace.
 */
#include "vbpivo/logica/ExecucaoPivo.h"

#include <openssl/crypto.h>
#include <unistd.h>

#include <cerrno>

#include "framework/BibliotecaRemota.h"
#include "framework/QHZVFCPrograma.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/ProcessosSistema.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "plataforma/TravaExecucao.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbtelas/kit/ExecucaoModulo.h"
#include "vbtelas/kit/ProcessManager.h"

namespace {

// A bare name of letters and digits: nothing of a path, no switch.
bool NomeProgramaValido(const std::string& nome) {
    // 64 characters pass and 65 do not. The ranges are spelled out so the locale cannot widen
    // them: "VbCaixa" passes, "../bin/sh" stops at its first dot.
    if (nome.empty() || nome.size() > 64) return false;
    for (char c : nome)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

class SistemaReal final : public CExecucaoPivo::Sistema {
public:
    std::string PastaInstalacao() override {
        // A missing setting becomes an empty folder, which MontaLinha answers with code 3.
        return Registro::LeTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path")
            .value_or(std::string());
    }
    bool PastaExiste(const std::string& pasta) override {
        return sistemaarquivos::PastaExiste(pasta);
    }
    bool AtivaProcesso(const std::string& programa) override {
        CProcessManager processos;
        return processos.AtivaProcesso(programa);
    }
    long NovaSessao(std::string* token, int32_t* numero) override {
        return CBibliotecaRemota::Entrada().pedeSessaoLancador(token, numero);
    }
    std::string GravaToken(const std::string& token) override {
        return CExecucaoPivo::GravaTokenArquivo(token);
    }
    void RemoveArquivo(const std::string& caminho) override {
        sistemaarquivos::RemoveArquivo(caminho);
    }
    int Inicia(const std::vector<std::string>& argumentos,
               const std::vector<std::string>& ambiente) override {
        pid_t pid = 0;
        const int erro = processossistema::IniciaComAmbiente(argumentos, ambiente, &pid);
        // The launcher never waits for a program, but leaves no zombie.
        if (erro == 0) processossistema::RecolheAoTerminar(pid);
        return erro;
    }
    bool TravaOcupada(const std::string& caminho) override {
        return TravaExecucao::Ocupada(caminho);
    }
};

}  // namespace

CExecucaoPivo::Sistema& CExecucaoPivo::SistemaReal() {
    // Built on first use and kept until the process ends, so the reference held in m_s stays
    // valid. The leading :: picks the class, since the plain name here means this function.
    static ::SistemaReal sistema;
    return sistema;
}

int CExecucaoPivo::MontaLinha(const std::string& pasta, const std::string& programa,
                              const std::string& empresa, uint32_t usuario, int32_t sessao,
                              std::vector<std::string>* argumentos) {
    // Never a path search: only an absolute folder is joined.
    if (pasta.empty() || pasta[0] != '/') return EXECUCAO_CAMINHO_NAO_ENCONTRADO;
    if (!NomeProgramaValido(programa)) return EXECUCAO_ARQUIVO_NAO_ENCONTRADO;
    std::string caminho = pasta;
    if (caminho.back() != '/') caminho += '/';
    caminho += programa;
    // Cleared only after both checks, so a refused call leaves the caller's vector as it was. The
    // order matters: ExecutaModulo rewrites entry 3, the -L.
    argumentos->clear();
    argumentos->push_back(caminho);
    // A company that could not be a folder name is not handed on.
    argumentos->push_back("-E" + (CodigoEmpresaValido(empresa) ? empresa : std::string()));
    argumentos->push_back("-U" + std::to_string(usuario));
    argumentos->push_back("-L" + std::to_string(sessao));
    return 0;
}

int CExecucaoPivo::ExecutaModulo(const std::string& programa, const std::string& empresa,
                                 uint32_t usuario, int32_t sessao) {
    const std::string pasta = m_s.PastaInstalacao();
    std::vector<std::string> argumentos;
    if (const int erro = MontaLinha(pasta, programa, empresa, usuario, sessao, &argumentos))
        return erro;
    if (!m_s.PastaExiste(pasta)) return EXECUCAO_CAMINHO_NAO_ENCONTRADO;
    // Must come before the session request: a raised program needs neither a session nor a token
    // file.
    if (m_s.AtivaProcesso(programa)) return EXECUCAO_SUCESSO;
    // The child's own session; without one it asks for its login itself.
    std::string token;
    int32_t numero = 0;
    std::string arquivo;
    std::vector<std::string> ambiente;
    // If the session, the token or its file fails, the environment stays empty and -L keeps the
    // caller's number. With caller session 9 and new session 77, success gives -L77 and failure
    // -L9.
    if (m_s.NovaSessao(&token, &numero) == 0 && !token.empty()) {
        arquivo = m_s.GravaToken(token);
        // Wiped whether or not the file was written; a plain memset before the string dies could
        // be optimised away.
        OPENSSL_cleanse(token.data(), token.size());
        if (!arquivo.empty()) {
            ambiente.push_back(std::string(kVariavelTokenLancador) + "=" + arquivo);
            argumentos[3] = "-L" + std::to_string(numero);
        }
    }
    const int erro = m_s.Inicia(argumentos, ambiente);
    // No child exists to read and remove the file, so it is removed here. After a good start it
    // must stay for the child.
    if (erro != 0 && !arquivo.empty()) m_s.RemoveArquivo(arquivo);
    return CodigoExecucao(erro);
}

bool CExecucaoPivo::CaixaEmExecucao() {
    // The lock name is lower case, unlike the program name "VbCaixa". An empty path counts as not
    // running.
    const std::string trava = CProcessManager::CaminhoTrava(m_s.PastaInstalacao(), "vbcaixa");
    return !trava.empty() && m_s.TravaOcupada(trava);
}

std::string CExecucaoPivo::GravaTokenArquivo(const std::string& token,
                                             const std::string& pastaBase) {
    const std::string base =
        pastaBase.empty() ? sistemaarquivos::PastaTemporariaSistema() : pastaBase;
    // The user id keeps users of one shared temporary folder apart.
    const std::string pasta = base + "/vbqh-lancador-" + std::to_string(::getuid());
    if (!sistemaarquivos::CriaPastaPrivada(pasta)) return std::string();
    // A unique name per start keeps two programs started together from overwriting each other's
    // token.
    const std::string arquivo = sistemaarquivos::CriaArquivoUnico(pasta + "/sessao-", "");
    if (arquivo.empty()) return std::string();
    // The file already exists at this point, so a failed write has to remove it.
    if (!gravacao::Grava(arquivo, token, 0600)) {
        sistemaarquivos::RemoveArquivo(arquivo);
        return std::string();
    }
    return arquivo;
}
