#include "vbnucleo/servidor/IndiceCupomDia.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "plataforma/IdentidadeArquivo.h"

namespace indice_cupom_dia {
namespace {

// Days kept at once: a till stores into today, the central base into the
// days its tills upload.
constexpr size_t kDiasGuardados = 32;

uint64_t Chave(uint32_t ecf, uint32_t coo) { return (uint64_t{ecf} << 32) | coo; }

struct Dia {
    std::string caminho;
    IdentidadeArquivo identidade;
    // Every position that held the key when it was indexed or written, in
    // file order; the record read back decides.
    std::unordered_map<uint64_t, std::vector<int64_t>> posicoes;
    uint64_t uso = 0;
};

struct Indices {
    std::mutex mutex;
    std::vector<Dia> dias;
    uint64_t relogio = 0;

    Dia* Acha(const std::string& caminho) {
        for (Dia& d : dias) {
            if (d.caminho == caminho) {
                d.uso = ++relogio;
                return &d;
            }
        }
        return nullptr;
    }
    Dia* Novo(const std::string& caminho) {
        if (dias.size() >= kDiasGuardados) {
            auto velho = std::min_element(dias.begin(), dias.end(),
                                          [](const Dia& a, const Dia& b) { return a.uso < b.uso; });
            dias.erase(velho);
        }
        dias.push_back(Dia{caminho, {}, {}, ++relogio});
        return &dias.back();
    }
    void Remove(const std::string& caminho) {
        std::erase_if(dias, [&](const Dia& d) { return d.caminho == caminho; });
    }
};

Indices& Todos() {
    static Indices indices;
    return indices;
}

void Anota(Dia* dia, const REG_QH_CUPOM& reg, int64_t posicao) {
    std::vector<int64_t>& lista = dia->posicoes[Chave(reg.PonteiroEmissorECF, reg.NumeroCOO)];
    const auto onde = std::lower_bound(lista.begin(), lista.end(), posicao);
    if (onde == lista.end() || *onde != posicao) lista.insert(onde, posicao);
}

// Reads every header of the file into a fresh index.
int Constroi(CQHArqEx* cabecalhos, Dia* dia) {
    dia->posicoes.clear();
    const int64_t quantidade = cabecalhos->GetQuantidadeRegistros();
    REG_QH_CUPOM reg;
    for (int64_t i = 1; i <= quantidade; ++i) {
        if (const int e = cabecalhos->LeRegistro(i, &reg); e != 0) return e;
        Anota(dia, reg, i);
    }
    return 0;
}

// The identity of the header file the index reads: through its open
// descriptor (no walk of the path), else by its name.
IdentidadeArquivo IdentidadeDe(CQHArqEx* cabecalhos) {
    if (const ArquivoPosix* aberto = cabecalhos->ArquivoAberto()) return aberto->LeIdentidade();
    return LeIdentidadeArquivo(cabecalhos->GetFilePath());
}

}  // namespace

int Procura(CQHArqEx* cabecalhos, uint32_t ecf, uint32_t coo, REG_QH_CUPOM* gravado,
            int64_t* posicao) {
    *posicao = 0;
    const std::string& caminho = cabecalhos->GetFilePath();
    Indices& indices = Todos();
    std::lock_guard<std::mutex> trava(indices.mutex);
    const IdentidadeArquivo agora = IdentidadeDe(cabecalhos);
    Dia* dia = indices.Acha(caminho);
    if (dia == nullptr || dia->identidade != agora) {
        if (dia == nullptr) dia = indices.Novo(caminho);
        if (const int e = Constroi(cabecalhos, dia); e != 0) {
            indices.Remove(caminho);
            return e;
        }
        dia->identidade = agora;
    }
    const auto achado = dia->posicoes.find(Chave(ecf, coo));
    if (achado == dia->posicoes.end()) return 0;
    for (const int64_t candidato : achado->second) {
        if (const int e = cabecalhos->LeRegistro(candidato, gravado); e != 0) return e;
        if (gravado->Excluido == 0 && gravado->PonteiroEmissorECF == ecf &&
            gravado->NumeroCOO == coo) {
            *posicao = candidato;
            return 0;
        }
    }
    return 0;
}

int GravaCabecalho(CQHArqEx* cabecalhos, const REG_QH_CUPOM& reg, int64_t* posicao) {
    const std::string& caminho = cabecalhos->GetFilePath();
    Indices& indices = Todos();
    std::lock_guard<std::mutex> trava(indices.mutex);
    // Only an index that matched the file just before this write may take
    // it in; any other is rebuilt on its next use.
    Dia* dia = indices.Acha(caminho);
    const bool emDia = dia != nullptr && dia->identidade == IdentidadeDe(cabecalhos);
    const int e = cabecalhos->GravaRegistro(&reg, posicao);
    if (!emDia || e != 0) {
        if (dia != nullptr) indices.Remove(caminho);
        return e;
    }
    Anota(dia, reg, *posicao);
    dia->identidade = IdentidadeDe(cabecalhos);
    return 0;
}

void Esquece() {
    Indices& indices = Todos();
    std::lock_guard<std::mutex> trava(indices.mutex);
    indices.dias.clear();
}

}  // namespace indice_cupom_dia
