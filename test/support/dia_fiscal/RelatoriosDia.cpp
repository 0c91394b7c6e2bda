// vb_relatorios_dia: the nine data reports of one movement day, asked of the
// server program over its channel as a module program asks them, each file
// fetched by the transfer of the temporary kind and removed from the server.
// Reads VB_REGISTRY's settings; the password is the first line of standard
// input.
//   vb_relatorios_dia EMPRESA APELIDO DIA PASTA   (DIA yyyymmdd)
// Writes PASTA/<code>.txt for each report with data and prints one line per
// report: "<code> <status>" (0 done, 99 no data). Ends 0 when every report
// answered 0 or 99 and each file came, else 1.
// Only for tests over a copy of a site: the user is first given the nine
// reports' rights (the demo users lack some).

#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "test/support/dia_fiscal/LoginDia.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/registros/QHDadosFiltroRelCuponsEmitidos.h"
#include "vbnucleo/registros/QHDadosFiltroRelLogCOO.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalVendas.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadores.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadoresAliquotas.h"
#include "vbnucleo/registros/QHDadosFiltroRelTransacoesTEF.h"
#include "vbnucleo/registros/QHDadosFiltroRelTrocaOperador.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/remoto/RegistraBackEndsRemotos.h"

namespace {

constexpr uint32_t kFilial = 1;

bool Concede(CQHBufferDados& conexao, uint32_t usuario) {
    CQHDadosUsuarioPermissao p;
    if (conexao.LePermissaoUsuario(usuario, &p) < 0) return false;
    p.SetPermissao_EmitirRelatorioCuponsEmitidos(1);
    p.SetPermissao_EmitirRelatorioMapasResumo(1);
    p.SetPermissao_EmitirRelatorioLogCOO(1);
    p.SetPermissao_EmitirRelatorioTrocaOperador(1);
    p.SetPermissao_EmitirRelatorioTotalizadoresAliquotas(1);
    p.SetPermissao_EmitirRelatorioTotalizadoresFormasPagto(1);
    p.SetPermissao_EmitirRelatorioTotalVendas(1);
    p.SetPermissao_EmitirRelatorioTransacoesTEF(1);
    p.SetPermissao_EmitirRelatorioPagamentosPorCupom(1);
    return conexao.GravaPermissaoUsuario(usuario, &p) >= 0;
}

// The filters with the branch and one day, in the four fields most share.
template <class Filtro>
Filtro Periodo(uint32_t dia) {
    Filtro f;
    f.SetPonteiroFilial(kFilial);
    f.SetDataInicial(dia);
    f.SetDataFinal(dia);
    return f;
}

CQHDadosFiltroRelCuponsEmitidos Cupons(uint32_t dia) {
    CQHDadosFiltroRelCuponsEmitidos f;
    f.SetPonteiroFilial(kFilial);
    f.SetDataMovimentacaoInicial(dia);
    f.SetDataMovimentacaoFinal(dia);
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t dia = 0;
    if (argc != 5 || !CodigoEmpresaValido(argv[1]) ||
        std::sscanf(argv[3], "%8u", &dia) != 1 || dia < 19000101) {
        std::fprintf(stderr, "vb_relatorios_dia: EMPRESA APELIDO DIA PASTA\n");
        return 2;
    }
    const std::string empresa = argv[1], pasta = argv[4];
    RegistraBackEndsRemotos();
    CQHBufferDados conexao;
    const uint32_t ponteiro = EntraDia(conexao, empresa, argv[2], "vb_relatorios_dia");
    if (ponteiro == 0) return 1;
    if (!Concede(conexao, ponteiro)) {
        std::fprintf(stderr, "vb_relatorios_dia: the report rights were not written\n");
        return 1;
    }
    const std::string razao = "Relatorios do dia";
    using Chamada = std::function<int(const std::string&)>;
    const std::vector<std::pair<std::string, Chamada>> relatorios = {
        {"CFE",
         [&](const std::string& nome) {
             auto f = Cupons(dia);
             return conexao.EmiteRelatorioCuponsEmitidos(nome, razao, "CFE", &f);
         }},
        {"COO",
         [&](const std::string& nome) {
             auto f = Periodo<CQHDadosFiltroRelLogCOO>(dia);
             return conexao.EmiteRelatorioLogCOO(nome, razao, "COO", &f);
         }},
        {"MAP",
         [&](const std::string& nome) {
             auto f = Periodo<CQHDadosFiltroRelMapaResumo>(dia);
             return conexao.EmiteRelatorioMapaResumo(nome, razao, "MAP", &f);
         }},
        {"TOT",
         [&](const std::string& nome) {
             auto f = Periodo<CQHDadosFiltroRelTotalizadores>(dia);
             return conexao.EmiteRelatorioTotalizadores(nome, razao, "TOT", &f);
         }},
        {"TAQ",
         [&](const std::string& nome) {
             auto f = Periodo<CQHDadosFiltroRelTotalizadoresAliquotas>(dia);
             return conexao.EmiteRelatorioTotalizadoresAliquotas(nome, razao, "TAQ", &f);
         }},
        {"TVE",
         [&](const std::string& nome) {
             auto f = Periodo<CQHDadosFiltroRelTotalVendas>(dia);
             return conexao.EmiteRelatorioTotalVendas(nome, razao, "TVE", &f);
         }},
        {"TEF",
         [&](const std::string& nome) {
             CQHDadosFiltroRelTransacoesTEF f;
             f.SetPonteiroFilial(kFilial);
             f.SetDataMovimentacaoInicial(dia);
             f.SetDataMovimentacaoFinal(dia);
             return conexao.EmiteRelatorioTransacoesTEF(nome, razao, "TEF", &f);
         }},
        {"TRO",
         [&](const std::string& nome) {
             auto f = Periodo<CQHDadosFiltroRelTrocaOperador>(dia);
             return conexao.EmiteRelatorioTrocaOperador(nome, razao, "TRO", &f);
         }},
        {"PGT",
         [&](const std::string& nome) {
             auto f = Cupons(dia);
             return conexao.EmiteRelatorioPagamentosPorCupom(nome, razao, "PGT", &f);
         }},
    };
    int codigo = 0;
    for (const auto& [sigla, chamada] : relatorios) {
        const std::string nome = "dia_" + sigla + ".txt";
        const int r = chamada(nome);
        std::printf("%s %d\n", sigla.c_str(), r);
        if (r == 99) continue;
        if (r != 0) {
            std::fprintf(stderr, "vb_relatorios_dia: %s failed: %08x %u\n", sigla.c_str(),
                         static_cast<unsigned>(conexao.GetUltimoErro()->GetHr()),
                         conexao.GetUltimoErro()->GetCodigoErro());
            codigo = 1;
            continue;
        }
        std::vector<uint8_t> conteudo;
        if (conexao.BuscaArquivoServidor(TipoArquivoTemporario, nome, &conteudo, 0) < 0 ||
            conexao.RemoveArquivoServidor(TipoArquivoTemporario, nome, 0) < 0) {
            std::fprintf(stderr, "vb_relatorios_dia: %s: the file did not come\n", sigla.c_str());
            codigo = 1;
            continue;
        }
        std::ofstream(pasta + "/" + sigla + ".txt", std::ios::binary)
            .write(reinterpret_cast<const char*>(conteudo.data()),
                   static_cast<std::streamsize>(conteudo.size()));
    }
    return codigo;
}
