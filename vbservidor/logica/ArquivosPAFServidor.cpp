/*
 * Makes one fiscal file for a company per run and reports its path and an exit code. LeArgumentos
 * chooses the kind from the leading option and leaves the rest of the parsing to
 * CRegistrosPAFServidor. Executa checks the company, installs the back end factory and calls
 * MovimentoECF or DAVsEmitidos, each of which owns its generator for the length of the call. The
 * factory has to be in place before a generator is initialised and is cleared once that generator
 * is gone.
 */
#include "vbservidor/logica/ArquivosPAFServidor.h"

#include <memory>

#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/fiscais/QHGeradorArquivoDAVsEmitidos.h"
#include "vbnucleo/fiscais/QHGeradorArquivoMovimentoECF.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

namespace {

constexpr uint8_t kTiposDAV = 6;  // DAV and DAV-OS
constexpr uint16_t kLeituraDAV = 645;

// The error is read through the generator's connections, so callers report it before the generator
// leaves scope.
void Motivo(std::FILE* erros, const char* arquivo, const CQHDadosErro& e) {
    std::fprintf(erros, "vbservidor: no %s file (message %u, field %u, 0x%08X) %s\n", arquivo,
                 e.GetCodigoErro(), static_cast<unsigned>(e.GetCampoErro()),
                 static_cast<unsigned>(e.GetHr()), CRegistrosPAFServidor::Motivo(e).c_str());
}

int MovimentoECF(const CRegistrosPAFServidor::Pedido& p, std::FILE* saida, std::FILE* erros) {
    CQHGeradorArquivoMovimentoECF gerador;
    // Listed before generating: afterwards the new file would be in the list too, and a replaced
    // file could not be told from a first one.
    const auto antes = CRegistrosPAFServidor::ArquivosExistentes(p.empresa);
    if (gerador.Inicializa(p.empresa, 1, 1) < 0 ||
        !gerador.GerarArquivo(p.ecf, CQHDataEx(p.inicio), CQHDataEx(p.fim), true)) {
        Motivo(erros, "movement-per-ECF", *gerador.GetConexoes()->GetUltimoErro());
        return CRegistrosPAFServidor::kFalhou;
    }
    std::fprintf(saida, "vbservidor: movimento ECF %s\n", gerador.GetNomeArquivo().c_str());
    CRegistrosPAFServidor::AvisaSeSubstituiu(antes, gerador.GetNomeArquivo(), erros);
    return CRegistrosPAFServidor::kGerado;
}

int DAVsEmitidos(const CRegistrosPAFServidor::Pedido& p, std::FILE* saida, std::FILE* erros) {
    CQHGeradorArquivoDAVsEmitidos gerador;
    if (gerador.Inicializa(p.empresa, 1, 1) < 0) {
        Motivo(erros, "issued-DAVs", *gerador.GetConexoes()->GetUltimoErro());
        return CRegistrosPAFServidor::kFalhou;
    }
    CQHBufferDados* c = gerador.GetConexoes();
    CQHDadosEmissorECF ecf;
    // Fields not assigned below stay zero.
    _REG_QH_FILTRO_PVDAVPS filtro{};
    filtro.DataInicialGravacao = p.inicio;
    filtro.DataFinalGravacao = p.fim;
    filtro.PonteiroFilial = 1;
    filtro.TiposPVDAV = kTiposDAV;
    T_Lista<CQHDadosPVDAV> davs;
    // The printer record and the DAV list are both inputs of GerarArquivo, hence the order. The
    // chain stops at the first failure, so the last error belongs to the step that failed.
    if (c->LeEmissorECF(p.ecf, &ecf, 1) < 0 || c->BuscaPVDAV(filtro, &davs, kLeituraDAV) < 0 ||
        !gerador.GerarArquivo(ecf, davs, p.inicio, p.fim)) {
        Motivo(erros, "issued-DAVs", *c->GetUltimoErro());
        return CRegistrosPAFServidor::kFalhou;
    }
    std::fprintf(saida, "vbservidor: DAVs emitidos %s\n", gerador.GetNomeArquivo().c_str());
    return CRegistrosPAFServidor::kGerado;
}

}  // namespace

// False means the option is not one of these two. A recognised but malformed request still gives
// true, so callers must look at *erro as well.
bool CArquivosPAFServidor::LeArgumentos(const std::vector<std::string>& argumentos, Pedido* pedido,
                                        std::string* erro) {
    if (argumentos.empty()) return false;
    if (argumentos[0] == "--movimento-ecf")
        pedido->arquivo = Arquivo::MovimentoECF;
    else if (argumentos[0] == "--davs-emitidos")
        pedido->arquivo = Arquivo::DAVsEmitidos;
    else
        return false;
    // The same arguments as the PAF registers file.
    std::vector<std::string> comoRegistros = argumentos;
    comoRegistros[0] = "--registros-paf";
    CRegistrosPAFServidor::LeArgumentos(comoRegistros, &pedido->dados, erro);
    // Only the usage message names the borrowed option and is reworded. Other reasons, such as the
    // one for a period from 20261231 to 20261229, pass unchanged.
    if (!erro->empty() && erro->find("--registros-paf") != std::string::npos)
        *erro = argumentos[0] + " takes EMPRESA ECF INICIO FIM";
    return true;
}

int CArquivosPAFServidor::Executa(const Pedido& pedido, std::FILE* saida, std::FILE* erros) {
    const CRegistrosPAFServidor::Pedido& p = pedido.dados;
    if (!CodigoEmpresaValido(p.empresa)) {
        std::fprintf(erros, "vbservidor: invalid company code\n");
        return CRegistrosPAFServidor::kRecusado;
    }
    const std::string pasta = GetDiretorioEmpresa(p.empresa);
    if (pasta.empty() || !sistemaarquivos::PastaExiste(pasta)) {
        std::fprintf(erros, "vbservidor: unknown company %s\n", p.empresa.c_str());
        return CRegistrosPAFServidor::kRecusado;
    }
    // The factory ignores its flag: local or not, a connection gets the server's own access.
    CQHAcesso::DefineFabricaBackEnd([](bool) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoServidorLocal>();
    });
    const int codigo = pedido.arquivo == Arquivo::MovimentoECF ? MovimentoECF(p, saida, erros)
                                                               : DAVsEmitidos(p, saida, erros);
    // Refusals above return before the factory is set, so this is the one place that has to clear
    // it.
    CQHAcesso::DefineFabricaBackEnd({});
    return codigo;
}
