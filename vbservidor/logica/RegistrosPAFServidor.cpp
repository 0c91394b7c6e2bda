/*
 * Turns a command line into one run of the PAF registers generator and reports the outcome through
 * an exit code and lines on two streams. LeArgumentos fills a Pedido, and its caller must find
 * *erro empty before handing that Pedido to Executa, which does not check the dates again. Executa
 * resolves the company's folder, installs a back-end factory on CQHAcesso, runs the generator and
 * clears the factory.
 */
#include "vbservidor/logica/RegistrosPAFServidor.h"

#include <algorithm>
#include <memory>

#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/fiscais/QHGeradorArquivoRegistrosPAF.h"
#include "vbnucleo/sped/PeriodoArquivoFiscal.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

namespace {

bool Numero(const std::string& texto, uint32_t* valor) {
    // Nine digits at most, so the largest value, 999999999, fits uint32_t and stoul cannot throw;
    // signs and spaces fail the digit test. On false *valor is left as it was.
    if (texto.empty() || texto.size() > 9 ||
        texto.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *valor = static_cast<uint32_t>(std::stoul(texto));
    return true;
}

}  // namespace

std::string CRegistrosPAFServidor::RecusaPeriodo(uint32_t inicio, uint32_t fim) {
    const uint32_t numero = RecusaDatasPeriodo(inicio, fim);
    if (numero == 0) return {};
    bool erro = false;
    return LeMensagem(static_cast<int32_t>(numero), erro);
}

std::string CRegistrosPAFServidor::Motivo(const CQHDadosErro& e) {
    bool falta = false;
    std::string texto = e.GetCodigoErro() != 0
                            ? LeMensagem(static_cast<int32_t>(e.GetCodigoErro()), falta)
                            : std::string();
    // The space goes in only when both texts exist, so either one alone comes out without padding.
    if (!e.GetMensagemErro().empty()) texto += (texto.empty() ? "" : " ") + e.GetMensagemErro();
    return texto;
}

std::vector<std::string> CRegistrosPAFServidor::ArquivosExistentes(const std::string& empresa) {
    std::vector<std::string> nomes;
    sistemaarquivos::ListaPasta(
        ConcatenaCaminho(empresa, ConcatenaCaminho("Arquivos-Eletronicos", GetPastaInstalacao())),
        &nomes);
    return nomes;
}

void CRegistrosPAFServidor::AvisaSeSubstituiu(const std::vector<std::string>& antes,
                                              const std::string& nome, std::FILE* erros) {
    // With no slash find_last_of gives npos, and npos + 1 wraps to 0, so a bare name is kept
    // whole.
    const std::string base = nome.substr(nome.find_last_of('/') + 1);
    if (std::find(antes.begin(), antes.end(), base) != antes.end())
        std::fprintf(erros, "vbservidor: %s replaced the earlier file of that name\n", nome.c_str());
}

bool CRegistrosPAFServidor::LeArgumentos(const std::vector<std::string>& argumentos, Pedido* pedido,
                                         std::string* erro) {
    if (argumentos.empty() || argumentos[0] != "--registros-paf") return false;
    // The count is tested first because it guards the indexes after it. A later number that fails
    // leaves the earlier ones already stored in *pedido.
    if (argumentos.size() != 5 || !Numero(argumentos[2], &pedido->ecf) ||
        !Numero(argumentos[3], &pedido->inicio) || !Numero(argumentos[4], &pedido->fim)) {
        *erro = "--registros-paf takes EMPRESA ECF INICIO FIM";
        // True means only that the option was given; a refusal shows in *erro.
        return true;
    }
    // Refused before anything is read or written.
    *erro = RecusaPeriodo(pedido->inicio, pedido->fim);
    pedido->empresa = argumentos[1];
    return true;
}

int CRegistrosPAFServidor::Executa(const Pedido& pedido, std::FILE* saida, std::FILE* erros) {
    if (!CodigoEmpresaValido(pedido.empresa)) {
        std::fprintf(erros, "vbservidor: invalid company code\n");
        return kRecusado;
    }
    const std::string pasta = GetDiretorioEmpresa(pedido.empresa);
    if (pasta.empty() || !sistemaarquivos::PastaExiste(pasta)) {
        std::fprintf(erros, "vbservidor: unknown company %s\n", pedido.empresa.c_str());
        return kRecusado;
    }
    // Set before the generator exists, so that the connections it opens get the local server back
    // end, whatever the bool asks for.
    CQHAcesso::DefineFabricaBackEnd([](bool) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoServidorLocal>();
    });
    int codigo = kGerado;
    {
        CQHGeradorArquivoRegistrosPAF gerador;
        REG_QH_PARAMETROS_REGISTROS_PAF parametros{};
        parametros.PonteiroFilial = 1;
        parametros.PonteiroECF = pedido.ecf;
        parametros.DataInicial = pedido.inicio;
        parametros.DataFinal = pedido.fim;
        if (gerador.Inicializa(pedido.empresa, 1, 1) < 0) {
            std::fprintf(erros, "vbservidor: the generator cannot start\n");
            // The folder is listed in the condition, before GerarArquivo runs; listed later, the
            // new file would itself look like an earlier one. The list stays in scope for the last
            // branch.
            codigo = kFalhou;
        } else if (const auto antes = ArquivosExistentes(pedido.empresa);
                   !gerador.GerarArquivo(parametros, nullptr)) {
            const CQHDadosErro& e = *gerador.GetConexoes()->GetUltimoErro();
            std::fprintf(erros,
                         "vbservidor: no PAF registers file (message %u, field %u, 0x%08X) %s\n",
                         e.GetCodigoErro(), static_cast<unsigned>(e.GetCampoErro()),
                         static_cast<unsigned>(e.GetHr()), Motivo(e).c_str());
            codigo = kFalhou;
        } else {
            std::fprintf(saida, "vbservidor: registros PAF %s\n", gerador.GetNomeArquivo().c_str());
            AvisaSeSubstituiu(antes, gerador.GetNomeArquivo(), erros);
        }
    }
    // The inner block has already destroyed the generator, so it never outlives the factory it ran
    // with.
    CQHAcesso::DefineFabricaBackEnd({});
    return codigo;
}
