/*
 * Supplies the table of remote calls, from the shared library when it loads and from local stubs
 * when it does not. The first Entrada() runs CarregaBiblioteca, which hands Arquivo() to Carrega
 * and turns a null answer into a trace line and the stub table, so a caller gets a table either
 * way. The choice is made once per process: after a failed load the stubs stay for good.
 */
#include "framework/BibliotecaRemota.h"

#include <memory>
#include <mutex>
#include <vector>

#include "plataforma/BibliotecaDinamica.h"
#include "vbnucleo/acesso/QHAcessoBase.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/local/RegistraBackEnds.h"

namespace {

std::unique_ptr<CQHAcessoBase> SemBackEnd() { return nullptr; }
ConfiguracaoCanal ConfiguracaoPadrao() { return ConfiguracaoCanal(); }
std::shared_ptr<CCanalCliente> SemCanal(const ConfiguracaoCanal&, const std::atomic<bool>&) {
    return nullptr;
}
void SemSessao(const std::string&) {}
long SemCredencial(const std::string&) { return canal::kServidorIndisponivel; }
long SemTroca(const std::string&, const std::string&, uint32_t, CQHDadosUsuario*) {
    return canal::kServidorIndisponivel;
}
long SemSessaoLancador(std::string*, int32_t*) { return canal::kServidorIndisponivel; }

const EntradaRemota* CarregaBiblioteca() {
    std::string erro;
    const EntradaRemota* carregada =
        CBibliotecaRemota::Carrega(CBibliotecaRemota::Arquivo(), &erro);
    if (carregada != nullptr) return carregada;
    GravaTrace("Biblioteca do servidor nao carregada: %s\n", erro.c_str());
    return &CBibliotecaRemota::Indisponivel();
}

}  // namespace

const EntradaRemota& CBibliotecaRemota::Indisponivel() {
    static const EntradaRemota entrada{SemBackEnd,       ConfiguracaoPadrao, SemCanal,
                                       SemSessao,        SemCredencial,      SemTroca,
                                       SemSessaoLancador};
    return entrada;
}

std::string CBibliotecaRemota::Arquivo() {
    // The address of a function inside the data library tells which folder it was loaded from, so
    // the result does not depend on the working directory.
    const std::string pasta =
        BibliotecaDinamica::PastaDe(reinterpret_cast<const void*>(&RegistraBackEnds));
    return pasta.empty() ? std::string() : pasta + "/libvbremoto.so";
}

const EntradaRemota* CBibliotecaRemota::Carrega(const std::string& arquivo, std::string* erro) {
    // Never closed (kept through a pointer that is never freed): the
    // channel, its threads and the back ends live until the process ends.
    static std::mutex mutex;
    static auto* abertas = new std::vector<std::unique_ptr<BibliotecaDinamica>>;
    // Carrega can also be called directly, so the shared vector needs its own lock besides the
    // one-time initialisation in Entrada().
    std::lock_guard<std::mutex> trava(mutex);
    auto biblioteca = std::make_unique<BibliotecaDinamica>();
    using Funcao = const EntradaRemota* (*)();
    Funcao funcao = nullptr;
    if (biblioteca->Abre(arquivo, true)) funcao = biblioteca->Funcao<Funcao>(kNomeEntradaRemota);
    // Covers both failures, a file that did not open and one without the named function; the local
    // unique_ptr then drops the library.
    if (funcao == nullptr) {
        *erro = biblioteca->Erro();
        return nullptr;
    }
    // Kept before the table is fetched, since its pointers lead into the library's code.
    abertas->push_back(std::move(biblioteca));
    return funcao();
}

const EntradaRemota& CBibliotecaRemota::Entrada() {
    static const EntradaRemota* const entrada = CarregaBiblioteca();
    return *entrada;
}
