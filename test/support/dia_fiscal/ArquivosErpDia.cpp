// vb_arquivos_erp_dia: the tax files the ERP writes, asked of the server
// program over its channel through the logic of the dialogs that ask them:
// the fiscal menu's "Vendas do Período" with Convenio 57/95 (signed), the
// Sintegra dialog (unsigned) and the Sped Fiscal dialog without the register
// 1600 flag (signed). Each file is fetched by the data access into the
// installation's "Arquivos-Eletronicos/<company>/".
// Reads VB_REGISTRY's settings; the password is the first line of standard
// input.
//   vb_arquivos_erp_dia EMPRESA APELIDO INICIO FIM   (dates yyyymmdd)
// Prints one line per file, "<kind> <signed 0|1> <local path>", or per
// file the ERP refused, "recusa <kind> <the warning shown>", and ends 0; or
// the boxes shown and ends 1.

#include <cstdio>
#include <iostream>
#include <string>

#include "test/support/ApresentadorFalso.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/remoto/RegistraBackEndsRemotos.h"
#include "vbnucleo/servidor/DiasMovimento.h"
#include "vbtelas/menufiscal/LogicaArquivosFisco.h"
#include "vbtelas/menufiscal/LogicaVendasPeriodo.h"

namespace {

constexpr uint32_t kFilial = 1;

CQHDadosInicializa Dados(const std::string& empresa, uint32_t usuario) {
    CQHDadosInicializa d;
    d.SetEmpresa(empresa);
    d.SetUsuario(usuario);
    d.SetNumeroSessao(0);
    return d;
}

// The file a dialog named in its last box: "...(<path>)".
std::string NomeDaCaixa(const ApresentadorFalso& a) {
    if (a.caixas.empty()) return {};
    const std::string& t = a.caixas.back().texto;
    const size_t fim = t.rfind(')');
    const size_t inicio = t.rfind('(', fim);
    if (fim == std::string::npos || inicio == std::string::npos) return {};
    return t.substr(inicio + 1, fim - inicio - 1);
}

void MostraCaixas(const ApresentadorFalso& a) {
    for (const CaixaMensagem& c : a.caixas)
        std::fprintf(stderr, "vb_arquivos_erp_dia: box %d: %s\n", c.numero, c.texto.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t inicio = 0, fim = 0;
    if (argc != 5 || !CodigoEmpresaValido(argv[1]) || std::sscanf(argv[3], "%8u", &inicio) != 1 ||
        std::sscanf(argv[4], "%8u", &fim) != 1 || inicio < 19000101 || fim < inicio) {
        std::fprintf(stderr, "vb_arquivos_erp_dia: EMPRESA APELIDO INICIO FIM\n");
        return 2;
    }
    const std::string empresa = argv[1];
    std::string senha;
    std::getline(std::cin, senha);
    RegistraBackEndsRemotos();
    ApresentadorFalso apresentador;
    CQHBufferDados conexao;
    CQHDadosUsuario usuario;
    usuario.SetApelido(argv[2]);
    usuario.SetSenha(senha);
    senha.assign(senha.size(), '\0');
    long status = conexao.Inicializa(Dados(empresa, 0), false);
    if (status >= 0) status = conexao.FazLogin(Dados(empresa, 0), &usuario);
    usuario.LimparSenha();
    const uint32_t ponteiro = usuario.GetPonteiroUsuario();
    if (status < 0 || ponteiro == 0) {
        std::fprintf(stderr, "vb_arquivos_erp_dia: the login failed (%ld)\n", status);
        return 1;
    }
    // The dialogs' owner: a server connection of the logged-in identity.
    CQHBaseParaRotinas dono;
    dono.SetBaseLocal(false);
    if (dono.Inicializa(empresa, ponteiro, 0) < 0) {
        std::fprintf(stderr, "vb_arquivos_erp_dia: the dialogs' connection failed\n");
        return 1;
    }

    LogicaVendasPeriodo::Escolha e;
    e.filial = kFilial;
    e.dataInicial = inicio;
    e.dataFinal = fim;
    int codigo = 0;
    auto relata = [&](const char* tipo, int assinado, bool feito, const std::string& nome) {
        if (feito && !nome.empty()) {
            std::printf("%s %d %s\n", tipo, assinado, nome.c_str());
        } else {
            std::fprintf(stderr, "vb_arquivos_erp_dia: %s: no file\n", tipo);
            MostraCaixas(apresentador);
            codigo = 1;
        }
        apresentador.caixas.clear();
    };

    // The fiscal menu's "Vendas do Período", Convenio 57/95.
    LogicaVendasPeriodo::Escolha convenio = e;
    convenio.convenio = true;
    std::string nome;
    const bool feito = LogicaVendasPeriodo::Gera(dono, convenio, nome);
    relata("convenio", 1, feito, nome);

    // Sintegra with its initial entries: nature 3, purpose 1.
    LogicaArquivosFisco::Escolha sintegra = e;
    sintegra.perfil = LogicaArquivosFisco::kNaturezaInicial;
    sintegra.finalidade = LogicaArquivosFisco::kFinalidadeSintegraInicial;
    const bool sintegraFeito = LogicaArquivosFisco::GeraSintegra(dono, sintegra);
    relata("sintegra", 0, sintegraFeito, NomeDaCaixa(apresentador));

    // Sped Fiscal without the register 1600 flag: profile A, purpose 0, over
    // the period's first month (the file is monthly: the period may cross a
    // month's end).
    LogicaArquivosFisco::Escolha sped = e;
    const uint32_t fimMes = inicio / 100 * 100 + dias_movimento::DiasNoMes(inicio / 10000, inicio / 100 % 100);
    if (sped.dataFinal > fimMes) sped.dataFinal = fimMes;
    sped.perfil = 0;
    sped.finalidade = 0;
    const LogicaArquivosFisco::Recusa recusa = LogicaArquivosFisco::ValidaSped(sped);
    if (!recusa.Aceito()) {
        std::fprintf(stderr, "vb_arquivos_erp_dia: sped refused: %d\n", recusa.mensagem);
        return 1;
    }
    const bool spedFeito = LogicaArquivosFisco::GeraSped(dono, sped, false);
    if (!spedFeito && apresentador.fatais.empty() && apresentador.caixas.size() == 1) {
        // The ERP refused it: the warning that names why.
        std::printf("recusa sped %s\n", apresentador.caixas.back().texto.c_str());
        apresentador.caixas.clear();
    } else {
        relata("sped", 1, spedFeito, NomeDaCaixa(apresentador));
    }
    conexao.Finaliza();
    return codigo;
}
