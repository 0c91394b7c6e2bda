/*
 * Runs the data-file check for one company and turns its outcome into a report path, line counts
 * and an exit code. LeArgumentos takes its own options out of the shared argument list and fills a
 * Pedido. Executa validates that request, installs a back end factory that decides which base is
 * read, and drives CQHTrataDadosCheck from start to written report. The factory must be set before
 * the rule object is initialised and is cleared after that object is destroyed.
 */
#include "vbservidor/logica/CheckServidor.h"

#include <array>
#include <cstring>
#include <memory>

#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/check/RegistraCheck.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/regras/QHTrataDadosCheck.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

bool CCheckServidor::LeArgumentos(std::vector<std::string>* argumentos, Pedido* pedido,
                                  std::string* erro) {
    std::vector<std::string> resto;
    bool pedido_ = false;
    for (std::size_t i = 0; i < argumentos->size(); ++i) {
        const std::string& a = (*argumentos)[i];
        if (a == "--replicado") {
            pedido->replicado = true;
        } else if (a == "--check") {
            pedido_ = true;
            if (i + 1 >= argumentos->size()) {
                *erro = "--check needs a company";
                // Returns before the shortened list is stored, so the caller's arguments stay as
                // they were.
                return true;
            }
            pedido->empresa = (*argumentos)[++i];
            // The groups are optional: in "--check DEMO 0001000" the digits are taken, while in
            // "--check DEMO --replicado" the next word is an option and the default groups stay.
            if (i + 1 < argumentos->size() && (*argumentos)[i + 1].rfind("--", 0) != 0)
                pedido->grupos = (*argumentos)[++i];
        } else {
            resto.push_back(a);
        }
    }
    if (!pedido_ && pedido->replicado) *erro = "--replicado goes with --check";
    *argumentos = std::move(resto);
    // A lone --replicado also gives true, so that the caller sees the reason in *erro.
    return pedido_ || pedido->replicado;
}

int CCheckServidor::Executa(const Pedido& pedido, std::FILE* saida, std::FILE* erros) {
    // The company code becomes a folder name: the safe form only, and only a
    // company this machine knows.
    if (!CodigoEmpresaValido(pedido.empresa)) {
        std::fprintf(erros, "vbservidor: invalid company code\n");
        return kRecusado;
    }
    const std::string pasta = GetDiretorioEmpresa(pedido.empresa);
    if (pasta.empty() || !sistemaarquivos::PastaExiste(pasta)) {
        std::fprintf(erros, "vbservidor: unknown company %s\n", pedido.empresa.c_str());
        return kRecusado;
    }
    // The length test also keeps the indexes 0 to 6 used below within the string.
    if (pedido.grupos.size() != 7 || pedido.grupos.find_first_not_of("01") != std::string::npos) {
        std::fprintf(erros, "vbservidor: groups are seven 0/1 digits\n");
        return kRecusado;
    }
    _REG_QH_FILTRO_CHECKPS filtro{};
    // Lays the digits over the filter's first seven bytes, so those fields must stay one byte wide
    // and in GRUPOS order. "0001101" sets bytes 3, 4 and 6: Integracao, MapaResumo and Replicado.
    for (int i = 0; i < 7; ++i) reinterpret_cast<uint8_t*>(&filtro)[i] = pedido.grupos[i] == '1';

    // The in-process back end: the company's data folder as the server's
    // sessions see it, or this machine's till base.
    RegistraCheck();
    const bool replicado = pedido.replicado;
    // The till base is used only when the connection asks for the local base and --replicado was
    // given; otherwise the company's folder is read.
    CQHAcesso::DefineFabricaBackEnd([replicado](bool local) -> std::unique_ptr<CQHAcessoBase> {
        if (local && replicado) return std::make_unique<CQHAcessoLocal>(true);
        return std::make_unique<CQHAcessoServidorLocal>();
    });
    int codigo = kExecutou;
    {
        // The enclosing block ends this object's life before the factory is cleared.
        CQHTrataDadosCheck regra;
        regra.SetBaseLocal(true);
        if (regra.Inicializa(pedido.empresa, 0, 0) < 0) {
            std::fprintf(erros, "vbservidor: the check cannot start\n");
            codigo = kFalhou;
        } else if (!regra.ValidaFitro(filtro)) {
            // "0000000" passes the digit test above and is refused here.
            std::fprintf(erros, "vbservidor: no group chosen (message 728)\n");
            codigo = kRecusado;
        } else if (const long r = regra.ExecutaCheck(filtro); r < 0) {
            // Narrowed to 32 bits first: where long has 64 bits, -1 would otherwise print sixteen
            // F digits instead of eight.
            std::fprintf(erros, "vbservidor: the check failed with status 0x%08lX\n",
                         static_cast<unsigned long>(static_cast<uint32_t>(r)));
            codigo = kFalhou;
        } else {
            std::string caminho;
            if (!regra.Gravar(&caminho)) {
                std::fprintf(erros, "vbservidor: the report cannot be written\n");
                codigo = kFalhou;
            } else {
                std::array<int, 4> porTipo{};
                const auto& mensagens = regra.GetMensagens();
                for (int i = 0; i < mensagens.GetQuantidade(); ++i) {
                    const uint8_t tipo = mensagens.GetRef(i).GetTipoMensagem();
                    // The kind is used as an index, so one of 4 or more is left out of the counts.
                    if (tipo < porTipo.size()) ++porTipo[tipo];
                }
                std::fprintf(saida, "vbservidor: check report %s\n", caminho.c_str());
                std::fprintf(saida, "vbservidor: lines E=%d A=%d I=%d C=%d\n", porTipo[0],
                             porTipo[1], porTipo[2], porTipo[3]);
            }
        }
    }
    CQHAcesso::DefineFabricaBackEnd({});
    return codigo;
}
