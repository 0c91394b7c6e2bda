/*
 * Makes one export file from the command line in two steps: LeArgumentos turns the arguments into
 * a Pedido, and Executa checks it against the company folder, finds the stored configuration and
 * runs the product or coupon generator. While Executa works, facades get their back end from a
 * process-wide factory that serves the local server object, so the generator must live and die
 * between setting and clearing it. Errors go to one stream and the path of the finished file to
 * the other, and the return code tells refused, failed and generated apart.
 */
#include "vbservidor/logica/ExportacaoServidor.h"

#include <cstring>
#include <memory>

#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/fiscais/QHGeradorArquivoExportacaoCupom.h"
#include "vbnucleo/fiscais/QHGeradorArquivoExportacaoProduto.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"
#include "vbservidor/logica/RegistrosPAFServidor.h"

namespace {

// Takes digits only, so signs, blanks and an empty text are refused. The limit of nine digits
// keeps the largest value, 999999999, within 32 bits and stoul from throwing; a day such as
// 20260105 has eight.
bool Numero(const std::string& texto, uint32_t* valor) {
    if (texto.empty() || texto.size() > 9 ||
        texto.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *valor = static_cast<uint32_t>(std::stoul(texto));
    return true;
}

void Relata(std::FILE* erros, const char* oque, CQHBaseParaRotinas& rotina) {
    const CQHDadosErro& e = *rotina.GetConexoes()->GetUltimoErro();
    std::fprintf(erros, "vbservidor: %s (message %u, 0x%08X) %s\n", oque, e.GetCodigoErro(),
                 static_cast<unsigned>(e.GetHr()), CRegistrosPAFServidor::Motivo(e).c_str());
}

}  // namespace

bool CExportacaoServidor::LeArgumentos(const std::vector<std::string>& argumentos, Pedido* pedido,
                                       std::string* erro) {
    if (argumentos.empty() || argumentos[0] != "--exportacao") return false;
    const size_t n = argumentos.size();
    // The count includes the option itself: kind 0 has 4 + 2 = 6 arguments, kind 1 has 4 + 4 = 8.
    // Checking n first keeps argumentos[3] in range.
    bool ok = n >= 6 && Numero(argumentos[3], &pedido->tipo) && pedido->tipo <= 1 &&
              n == (pedido->tipo == 0 ? 6u : 8u);
    // Argument 4 goes to parametros[0], and so on up to argument 7 in parametros[3].
    for (size_t i = 4; ok && i < n; ++i) ok = Numero(argumentos[i], &pedido->parametros[i - 4]);
    if (!ok) {
        *erro =
            "--exportacao takes EMPRESA CODIGO 0 FILIAL TABELA or EMPRESA CODIGO 1 FILIAL ECF "
            "INICIO FIM";
        // True even for a bad request: the option was recognised, and the caller has to look at
        // *erro.
        return true;
    }
    pedido->empresa = argumentos[1];
    pedido->codigo = argumentos[2];
    if (pedido->tipo == 1)
        *erro = CRegistrosPAFServidor::RecusaPeriodo(pedido->parametros[2], pedido->parametros[3]);
    return true;
}

int CExportacaoServidor::Executa(const Pedido& pedido, std::FILE* saida, std::FILE* erros) {
    _REG_QH_FILTRO_EXPORTACAOPS filtro{};
    // The code must be shorter than the field, so that the zeroed record keeps a zero after the
    // copied bytes.
    if (!CodigoEmpresaValido(pedido.empresa) || pedido.codigo.empty() ||
        pedido.codigo.size() >= sizeof(filtro.Codigo)) {
        std::fprintf(erros, "vbservidor: invalid company or export code\n");
        return kRecusado;
    }
    const std::string pasta = GetDiretorioEmpresa(pedido.empresa);
    if (pasta.empty() || !sistemaarquivos::PastaExiste(pasta)) {
        std::fprintf(erros, "vbservidor: unknown company %s\n", pedido.empresa.c_str());
        return kRecusado;
    }
    std::memcpy(filtro.Codigo, pedido.codigo.data(), pedido.codigo.size());
    filtro.TipoExportacao = static_cast<uint8_t>(pedido.tipo);
    CQHAcesso::DefineFabricaBackEnd([](bool) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoServidorLocal>();
    });
    // Stays at failure unless the last branch below is reached.
    int codigo = kFalhou;
    {
        std::unique_ptr<CQHGeradorArquivoExportacaoBase> gerador;
        if (pedido.tipo == 0)
            gerador = std::make_unique<CQHGeradorArquivoExportacaoProduto>();
        else
            gerador = std::make_unique<CQHGeradorArquivoExportacaoCupom>();
        T_Lista<CQHDadosExportacao> lista;
        CQHGeradorArquivoExportacaoBase::REG_PARAMETROS_BASE parametros{};
        for (int i = 0; i < 4; ++i) parametros.Parametro[i] = pedido.parametros[i];
        if (gerador->Inicializa(pedido.empresa, 1, 1) < 0) {
            std::fprintf(erros, "vbservidor: the generator cannot start\n");
        } else if (gerador->GetConexoes()->BuscaExportacao(filtro, &lista, 0xFFFF) < 0) {
            Relata(erros, "the export configurations cannot be read", *gerador);
        } else if (lista.GetQuantidade() == 0) {
            std::fprintf(erros, "vbservidor: no export %s of kind %u\n", pedido.codigo.c_str(),
                         pedido.tipo);
        } else if (!gerador->GerarArquivo(parametros, lista.GetRef(0))) {
            Relata(erros, "no export file", *gerador);
        } else {
            std::fprintf(saida, "vbservidor: exportacao %s\n", gerador->GetNomeArquivo().c_str());
            codigo = kGerado;
        }
    }
    // The generator is already gone at the end of the block above, so nothing made from this
    // factory by it is still in use.
    CQHAcesso::DefineFabricaBackEnd({});
    return codigo;
}
