// vb_efd_dia: the EFD ICMS/IPI file of the server's company, made in process
// on the server program's own back end (the data a logged-in module reads),
// by the same call the fiscal menu's dialog and vbarquivofiscal make.
//   vb_efd_dia EMPRESA FILIAL INICIO FIM PERFIL   (dates yyyymmdd, profile A|B)
// Prints "vb_efd_dia: <file>" and ends 0, or the message and cause and ends 1.

#include <cstdio>
#include <memory>
#include <string>

#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/sped/GeraCotepe0908.h"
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
    CQHGeradorArquivoCotepe0908::REG_PARAMETROS parametros{};
    if (argc != 6 || !CodigoEmpresaValido(argv[1]) ||
        !Numero(argv[2], &parametros.PonteiroFilial) ||
        !Numero(argv[3], &parametros.DataInicial) || !Numero(argv[4], &parametros.DataFinal) ||
        std::string(argv[5]).size() != 1) {
        std::fprintf(stderr, "vb_efd_dia: EMPRESA FILIAL INICIO FIM PERFIL\n");
        return 2;
    }
    parametros.Perfil = static_cast<uint8_t>(argv[5][0]);
    CQHAcesso::DefineFabricaBackEnd([](bool) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoServidorLocal>();
    });
    int codigo = 0;
    {
        CQHBufferDados conexao;
        CQHDadosInicializa dados;
        dados.SetEmpresa(argv[1]);
        dados.SetUsuario(1);
        dados.SetNumeroSessao(1);
        if (conexao.Inicializa(dados, false) < 0) {
            std::fprintf(stderr, "vb_efd_dia: the connection cannot start\n");
            CQHAcesso::DefineFabricaBackEnd({});
            return 1;
        }
        const ResultadoCotepe0908 r = GeraCotepe0908(&conexao, argv[1], 1, 1, parametros);
        if (r.ok) {
            std::printf("vb_efd_dia: %s\n", r.nome.c_str());
        } else {
            std::fprintf(stderr, "vb_efd_dia: message %u, cause %u %s\n", r.mensagem, r.causa,
                         r.motivo.c_str());
            codigo = 1;
        }
    }
    CQHAcesso::DefineFabricaBackEnd({});
    return codigo;
}
