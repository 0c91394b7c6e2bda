#include "bench/ConstrutorBaseBench.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/RegCupom.h"
#include "vbnucleo/arquivos/RegIntegracao.h"
#include "vbnucleo/arquivos/RegMapaResumo.h"
#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/base/QHGeradorMD5.h"

namespace {

// A record file written from its zero header on, in large blocks.
class Escritor {
public:
    Escritor(const std::string& caminho, size_t tamanho) : tamanho_(tamanho) {
        f_ = std::fopen(caminho.c_str(), "wb");
        if (f_ != nullptr) std::setvbuf(f_, nullptr, _IOFBF, 1 << 20);
        std::string zero(tamanho, '\0');
        Escreve(zero.data());
    }
    ~Escritor() { Fecha(); }
    void Escreve(const void* registro) {
        if (f_ != nullptr && std::fwrite(registro, tamanho_, 1, f_) != 1) ok_ = false;
    }
    bool Fecha() {
        if (f_ == nullptr) return ok_;
        ok_ = std::fflush(f_) == 0 && ok_;
        std::fclose(f_);
        f_ = nullptr;
        return ok_;
    }

private:
    std::FILE* f_ = nullptr;
    size_t tamanho_;
    bool ok_ = true;
};

template <class R>
void Carimba(R* registro) {
    CQHGeradorMD5().GravaMD5Registro(sizeof(R), registro);
}

uint32_t Dia(uint32_t indice) { return 20261101 + indice; }

}  // namespace

bool CConstrutorBaseBench::Constroi(const std::string& pasta, uint64_t cupons, uint32_t dias) {
    namespace fs = std::filesystem;
    fs::create_directories(pasta);
    bool ok = true;
    {
        Escritor filial(pasta + "/QHFILIAL.DAT", 752);
        std::string r(752, '\0');
        filial.Escreve(r.data());
        ok = filial.Fecha() && ok;
        Escritor ecf(pasta + "/QHECFCAB.DAT", 248);
        std::string e(248, '\0');
        ecf.Escreve(e.data());
        ok = ecf.Fecha() && ok;
        Escritor aliquota(pasta + "/QHECFALI.DAT", 16);
        ok = aliquota.Fecha() && ok;
    }
    Escritor integracao(pasta + "/QHITG202611.DAT", sizeof(REG_QH_INTEGRACAO_VELMO));
    uint64_t feito = 0;
    for (uint32_t d = 0; d < dias; ++d) {
        const uint32_t dia = Dia(d);
        const uint64_t doDia = cupons / dias + (d < cupons % dias ? 1 : 0);
        const std::string sufixo = std::to_string(dia) + ".DAT";
        Escritor cf(pasta + "/QHCXCF" + sufixo, sizeof(REG_QH_CUPOM));
        Escritor it(pasta + "/QHCXIT" + sufixo, sizeof(REG_QH_CUPOM_ITEM));
        Escritor pg(pasta + "/QHCXPG" + sufixo, sizeof(REG_QH_CUPOM_PAGAMENTO));
        Escritor cl(pasta + "/QHCXCL" + sufixo, sizeof(REG_QH_CUPOM_DADOS_CLIENTE));
        Escritor es(pasta + "/QHCXES" + sufixo, sizeof(REG_QH_CUPOM_ESPELHO));
        Escritor coo(pasta + "/QHCOO" + sufixo, sizeof(REG_QH_LOG_COO));
        for (uint64_t c = 1; c <= doDia; ++c) {
            REG_QH_CUPOM cupom{};
            cupom.DataMovimentacao = dia;
            cupom.PonteiroFilial = 1;
            cupom.PonteiroEmissorECF = 1;
            cupom.PonteiroItem = static_cast<uint32_t>(c);
            cupom.PonteiroPagamento = static_cast<uint32_t>(c);
            Carimba(&cupom);
            cf.Escreve(&cupom);
            REG_QH_CUPOM_ITEM item{};
            Carimba(&item);
            it.Escreve(&item);
            REG_QH_CUPOM_PAGAMENTO pagamento{};
            pg.Escreve(&pagamento);
            REG_QH_CUPOM_DADOS_CLIENTE cliente{};
            cl.Escreve(&cliente);
            REG_QH_CUPOM_ESPELHO espelho{};
            es.Escreve(&espelho);
            REG_QH_LOG_COO log{};
            log.NumeroCOO = static_cast<uint32_t>(c);
            log.DataMovimentacao = dia;
            log.PonteiroECF = 1;
            Carimba(&log);
            coo.Escreve(&log);
        }
        feito += doDia;
        ok =
            cf.Fecha() && it.Fecha() && pg.Fecha() && cl.Fecha() && es.Fecha() && coo.Fecha() && ok;
        // The day's Z: one summary with one totaliser and one counter.
        REG_QH_MAPA_RESUMO mapa{};
        mapa.TotalizadorGeral.int64 = 1;
        mapa.ChaveCompostaIntegracao =
            CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, kModuloMapaResumo, dia, 1);
        mapa.PonteiroTotalizadorICMS = 1;
        mapa.QuantidadeTotalizadorICMS = 1;
        mapa.PonteiroContador = 1;
        mapa.QuantidadeContador = 1;
        mapa.PonteiroECF = mapa.PonteiroFilial = 1;
        mapa.DataMovimentacao = mapa.DataEmissao = dia;
        mapa.HoraEmissao = 220000;
        mapa.CRZ = d + 1;
        mapa.COOCupomInicial = 1;
        mapa.COOCupomFinal = mapa.COOReducaoZ = static_cast<uint32_t>(doDia == 0 ? 1 : doDia);
        Carimba(&mapa);
        Escritor cab(pasta + "/QHMRCAB" + sufixo, sizeof mapa);
        cab.Escreve(&mapa);
        REG_QH_MAPA_RESUMO_TOTALIZADOR tot{};
        tot.Tipo = 1;
        Escritor t(pasta + "/QHMRTOT" + sufixo, sizeof tot);
        t.Escreve(&tot);
        REG_QH_MAPA_RESUMO_CONTADOR con{};
        con.Tipo = 1;
        Escritor k(pasta + "/QHMRCON" + sufixo, sizeof con);
        k.Escreve(&con);
        REG_QH_MAPA_RESUMO_IMPRESSAO imp{};
        imp.PonteiroFilial = 1;
        Escritor i(pasta + "/QHMRIMP" + sufixo, sizeof imp);
        i.Escreve(&imp);
        ok = cab.Fecha() && t.Fecha() && k.Fecha() && i.Fecha() && ok;
        REG_QH_INTEGRACAO_VELMO r{};
        r.ChaveCompostaECF = mapa.ChaveCompostaIntegracao;
        r.DataIntegracao = dia;
        r.HoraIntegracao = 230000;
        integracao.Escreve(&r);
    }
    ok = integracao.Fecha() && ok;
    return ok && feito == cupons;
}

std::vector<std::string> CConstrutorBaseBench::Arquivos(const std::string& pasta) {
    std::vector<std::string> arquivos;
    for (const auto& e : std::filesystem::directory_iterator(pasta))
        if (e.is_regular_file()) arquivos.push_back(e.path().string());
    return arquivos;
}
