// vb_fisco_dia: a tax-authority file of the server's company, made in
// process on the server program's own back end (the data a logged-in module
// reads), by the function vbarquivofiscal's command of that name calls.
//   vb_fisco_dia COMANDO EMPRESA FILIAL INICIO FIM   (dates yyyymmdd)
// A command with a profile and purpose takes profile A, purpose 0.
// Prints "vb_fisco_dia: <file>" and ends 0, or the message and cause and ends 1.

#include <cstdio>
#include <memory>
#include <string>

#include "vbarquivofiscal/logica/ArquivoFiscal.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

namespace {

bool Numero(const char* texto, uint32_t* valor) {
    const std::string t = texto;
    if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *valor = static_cast<uint32_t>(std::stoul(t));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CArquivoFiscal::Pedido pedido;
    const CArquivoFiscal::Comando* comando = argc == 6 ? CArquivoFiscal::Procura(argv[1]) : nullptr;
    if (comando == nullptr || !CodigoEmpresaValido(argv[2]) || !Numero(argv[3], &pedido.filial) ||
        !Numero(argv[4], &pedido.inicio) || !Numero(argv[5], &pedido.fim)) {
        std::fprintf(stderr, "vb_fisco_dia: COMANDO EMPRESA FILIAL INICIO FIM\n");
        return 2;
    }
    pedido.comando = comando->nome;
    pedido.empresa = argv[2];
    if (comando->perfilFinalidade) pedido.perfil = 'A';
    CQHAcesso::DefineFabricaBackEnd([](bool) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoServidorLocal>();
    });
    int codigo = 0;
    {
        CQHBufferDados conexao;
        CQHDadosInicializa dados;
        dados.SetEmpresa(argv[2]);
        dados.SetUsuario(1);
        dados.SetNumeroSessao(1);
        if (conexao.Inicializa(dados, false) < 0) {
            std::fprintf(stderr, "vb_fisco_dia: the connection cannot start\n");
            CQHAcesso::DefineFabricaBackEnd({});
            return 1;
        }
        const ResultadoArquivoFiscal r = comando->gera(&conexao, argv[2], 1, pedido);
        if (r.ok) {
            std::printf("vb_fisco_dia: %s\n", r.nome.c_str());
        } else {
            std::fprintf(stderr, "vb_fisco_dia: message %u, cause %u %s\n", r.mensagem, r.causa,
                         r.motivo.c_str());
            codigo = 1;
        }
    }
    CQHAcesso::DefineFabricaBackEnd({});
    return codigo;
}
