// The pointer update of the update run: the ERP pointers that the imported
// records carry are translated into positions of the local files, then the
// compressed copies of the changed groups are rebuilt.

#include <cstring>
#include <unordered_map>

#include "vbnucleo/arquivos/QHArqBufferCategoria.h"
#include "vbnucleo/arquivos/QHArqBufferCliente.h"
#include "vbnucleo/arquivos/QHArqBufferCondicaoPagto.h"
#include "vbnucleo/arquivos/QHArqBufferCtrlEstoque.h"
#include "vbnucleo/arquivos/QHArqBufferECF.h"
#include "vbnucleo/arquivos/QHArqBufferEquipamento.h"
#include "vbnucleo/arquivos/QHArqBufferFilial.h"
#include "vbnucleo/arquivos/QHArqBufferFormaPagto.h"
#include "vbnucleo/arquivos/QHArqBufferMarcaModelo.h"
#include "vbnucleo/arquivos/QHArqBufferProdutoServico.h"
#include "vbnucleo/arquivos/QHArqBufferSaldoEstoque.h"
#include "vbnucleo/arquivos/QHArqBufferTabPreco.h"
#include "vbnucleo/arquivos/QHArqBufferUnidadeMedida.h"
#include "vbnucleo/arquivos/QHArqBufferUsuario.h"
#include "vbnucleo/arquivos/QHArqBufferVendedor.h"
#include "vbnucleo/arquivos/QHControleArqReplicacao.h"
#include "vbnucleo/integracao/MesclagemVelmo.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"

using namespace mesclagem_velmo;

namespace {

// What a visit does with the record it was shown.
enum class Acao { Nada, Grava, GravaCarimbado };

using MapaSimples = std::unordered_map<uint32_t, uint32_t>;
using MapaLinhas = std::unordered_map<ChaveProdutoVelmo, uint32_t, HashChaveProdutoVelmo>;

// One key to position, built from a whole file. When a key occurs more than
// once a record that is not deleted wins over a deleted one, else the last:
// the ERP's merge leaves older duplicates deleted, and references must not
// resolve to them.
template <class Mapa, class FChave, class FInclui>
int32_t Carrega(CQHArqEx* arquivo, uint32_t tamanho, int offsetExcluido, FChave chave,
                FInclui inclui, Mapa* mapa) {
    // Positions start at 1 and run up to n inclusive. The map keeps them as they stand in the
    // whole file: a record that inclui leaves out still uses up its position.
    const int64_t n = Quantidade(arquivo);
    // Room for 21% more entries than there are records, so 1000 records reserve 1210 and the map
    // does not rehash while it fills. The test keeps a negative n out of the conversion to size_t,
    // where it would become a huge number.
    if (n > 0) mapa->reserve(static_cast<size_t>(n) * 121 / 100);
    // Deletion state by position, kept apart because the map holds only the position that
    // currently owns a key.
    std::unordered_map<uint32_t, bool> excluido;
    std::vector<uint8_t> registro(tamanho);
    for (int64_t p = 1; p <= n; ++p) {
        if (const int e = arquivo->LeRegistro(p, registro.data()); e != 0) return Status(e);
        if (!inclui(registro.data())) continue;
        // A negative offset stands for a file without a deletion byte, whose records then all
        // count as not deleted.
        const bool apagado = offsetExcluido >= 0 && registro[offsetExcluido] != 0;
        const auto posicao = static_cast<uint32_t>(p);
        auto [it, novo] = mapa->try_emplace(chave(registro.data()), posicao);
        // Key 7 at positions 3 (live), 5 (deleted) and 9 (live): 3 goes in, 5 is refused because
        // it is deleted and 3 is not, and 9 takes over. Were 3 deleted as well, 5 would have
        // replaced it.
        if (!novo && (!apagado || excluido[it->second])) it->second = posicao;
        excluido[posicao] = apagado;
    }
    return 0;
}

// Visits every record of a file in position order and writes back those the
// visit asks for, stamped when asked.
template <class FVisita, class FCarimba>
int32_t Percorre(CQHArqEx* arquivo, uint32_t tamanho, int64_t n, FVisita visita, FCarimba carimba) {
    // The visit edits the record bytes in place and its answer decides their fate: an edit
    // followed by Nada is not written back here.
    return PercorreEmLotes(arquivo, tamanho, n, [&](int64_t p, uint8_t* registro) -> int32_t {
        const Acao acao = visita(registro);
        if (acao == Acao::Nada) return 0;
        // The stamp goes into the record bytes themselves, so it has to come before the write.
        if (acao == Acao::GravaCarimbado) carimba(registro);
        // The write takes the position by pointer, hence the local copy. The record goes back to
        // the place it came from, which is why positions already held in the maps stay valid
        // during the second phase.
        int64_t posicao = p;
        return Status(arquivo->GravaRegistro(registro, &posicao));
    });
}

// On a miss posicao is left as it was, so a caller may use it only after true.
bool Busca(const MapaSimples& mapa, uint32_t chave, uint32_t* posicao) {
    auto it = mapa.find(chave);
    if (it == mapa.end()) return false;
    *posicao = it->second;
    return true;
}

bool BuscaLinha(const MapaLinhas& mapa, const ChaveProdutoVelmo& chave, uint32_t* posicao) {
    auto it = mapa.find(chave);
    if (it == mapa.end()) return false;
    *posicao = it->second;
    return true;
}

// Fills the position at destino from the map when it is 0 and the pointer is
// not; true when it changed.
bool Traduz(uint8_t* r, size_t origem, size_t destino, const MapaSimples& mapa) {
    // A position already present is kept, so a second run over the same record changes nothing.
    // With pointer 12, position 0 and 12 mapped to 4, the field becomes 4; with no entry for 12 it
    // stays 0 and can still be filled by a later run.
    const uint32_t ponteiro = Le<uint32_t>(r, origem);
    uint32_t posicao = 0;
    if (ponteiro == 0 || Le<uint32_t>(r, destino) != 0 || !Busca(mapa, ponteiro, &posicao))
        return false;
    Poe<uint32_t>(r, destino, posicao);
    return true;
}

// The three grade items are consecutive 16-bit fields, so grade1 = 8 reads offsets 8, 10 and 12.
// The type is passed by value because its place differs from file to file, and stock balances use
// a fixed letter.
ChaveProdutoVelmo ChaveLinha(const uint8_t* r, size_t ponteiro, size_t grade1, uint8_t tipo) {
    return {Le<uint32_t>(r, ponteiro), Le<uint16_t>(r, grade1), Le<uint16_t>(r, grade1 + 2),
            Le<uint16_t>(r, grade1 + 4), tipo};
}

// One common bit is enough; the bits passed are alternatives, not a set that must be complete.
bool Tem(uint32_t flags, uint32_t bits) { return (flags & bits) != 0; }

}  // namespace

// First come the pointer-to-position maps, then the rewriting of each group that could hold a
// reference to something that changed. The first negative result ends the run: groups already
// rewritten stay so, and the compressed copies are not rebuilt.
int32_t CQHAtualizaDadosVelmo::AtualizaPonteirosECF(uint32_t flags) {
    MapaSimples filiais, clientes, vendedores, tabelasProduto, tabelasServico, formas, condicoes,
        categorias;
    MapaLinhas unidades, linhas;
    std::unordered_map<uint64_t, uint32_t> marcas;  // (pointer << 16) | type
    auto sempre = [](const uint8_t*) { return true; };
    // Builds the stamping function for one record size. The inner lambda copies the size, since it
    // is still called after the outer one has returned.
    auto carimba = [this](uint32_t tamanho) {
        return [this, tamanho](uint8_t* r) { Carimba(r, tamanho); };
    };
    // Each buffer is opened, used and closed before the next one.
    auto abre = [this](CQHArqBuffer* buffer, char modo) -> int32_t {
        return static_cast<int32_t>(AbreTransferencia(buffer, modo));
    };

    // Phase 1: the maps.
    if (Tem(flags, 0x0E3B)) {
        CQHArqBufferFilial b;
        if (const int32_t r = abre(&b, 'L'); r < 0) return r;
        if (const int32_t r = Carrega(
                &b.ArqFilial, 752, 672, [](const uint8_t* x) { return Le<uint32_t>(x, 0); }, sempre,
                &filiais);
            r < 0)
            return r;
    }
    if (Tem(flags, 0x0015)) {
        CQHArqBufferCliente b;
        if (const int32_t r = abre(&b, 'L'); r < 0) return r;
        if (const int32_t r = Carrega(
                &b.ArqCliente, 520, 461, [](const uint8_t* x) { return Le<uint32_t>(x, 0); },
                sempre, &clientes);
            r < 0)
            return r;
    }
    // Users are also visited when only branches or sellers changed. This map is then empty and the
    // seller position in the user record stays as it is.
    if (Tem(flags, 0x0002)) {
        CQHArqBufferVendedor b;
        if (const int32_t r = abre(&b, 'L'); r < 0) return r;
        // The seller's own pointer is at offset 8; offsets 0 and 4 hold the position and the
        // pointer of its branch, which the second phase fills in.
        if (const int32_t r = Carrega(
                &b.ArqVendedor, 112, 74, [](const uint8_t* x) { return Le<uint32_t>(x, 8); },
                sempre, &vendedores);
            r < 0)
            return r;
    }
    if (Tem(flags, 0x0084)) {
        CQHArqBufferTabPreco b;
        if (const int32_t r = abre(&b, 'L'); r < 0) return r;
        auto chave = [](const uint8_t* x) { return Le<uint32_t>(x, 0); };
        // The same file is read twice, into one map for tables marked 'P' and one for the others.
        // A customer's product table pointer can therefore resolve only to a 'P' table, and its
        // service table pointer only to one of the rest.
        if (const int32_t r = Carrega(
                &b.ArqTabelaPreco, 120, 82, chave, [](const uint8_t* x) { return x[80] == 'P'; },
                &tabelasProduto);
            r < 0)
            return r;
        if (const int32_t r = Carrega(
                &b.ArqTabelaPreco, 120, 82, chave, [](const uint8_t* x) { return x[80] != 'P'; },
                &tabelasServico);
            r < 0)
            return r;
    }
    if (Tem(flags, 0x0014)) {
        CQHArqBufferFormaPagto b;
        if (const int32_t r = abre(&b, 'L'); r < 0) return r;
        if (const int32_t r = Carrega(
                &b.ArqFormaPagto, 144, 96, [](const uint8_t* x) { return Le<uint32_t>(x, 0); },
                sempre, &formas);
            r < 0)
            return r;
    }
    if (Tem(flags, 0x0024)) {
        CQHArqBufferCondicaoPagto b;
        if (const int32_t r = abre(&b, 'L'); r < 0) return r;
        if (const int32_t r = Carrega(
                &b.ArqCondicaoPagto, 128, 95, [](const uint8_t* x) { return Le<uint32_t>(x, 8); },
                sempre, &condicoes);
            r < 0)
            return r;
    }
    if (Tem(flags, 0x0300)) {
        CQHArqBufferUnidadeMedida b;
        if (const int32_t r = abre(&b, 'L'); r < 0) return r;
        // Units reuse the product line key with the three grade items at zero. The type byte is
        // part of the key, so equal pointers of different types stay apart.
        if (const int32_t r = Carrega(
                &b.ArqUnidadeMedida, 96, 60,
                [](const uint8_t* x) {
                    return ChaveProdutoVelmo{Le<uint32_t>(x, 0), 0, 0, 0, x[59]};
                },
                sempre, &unidades);
            r < 0)
            return r;
    }
    if (Tem(flags, 0x0680)) {
        CQHArqBufferProdutoServico b;
        if (const int32_t r = abre(&b, 'L'); r < 0) return r;
        // The positions gathered here are those of key records, not of product records. Price
        // items, compositions and stock balances all refer to a product line through its key.
        if (const int32_t r = Carrega(
                &b.ArqProdutoServicoChave, 16, 15,
                [](const uint8_t* x) { return ChaveLinha(x, 4, 8, x[14]); }, sempre, &linhas);
            r < 0)
            return r;
    }
    if (Tem(flags, 0x2000)) {
        CQHArqBufferMarcaModelo b;
        if (const int32_t r = abre(&b, 'L'); r < 0) return r;
        // Pointer and type share one 64-bit key: pointer 5 gives 327681 for type 1 and 327682 for
        // type 2. Deleted records are filtered out beforehand, so among duplicates the last one
        // wins and a reference to a deleted entry finds nothing.
        if (const int32_t r = Carrega(
                &b.ArqMarcaModelo, 40, 21,
                [](const uint8_t* x) { return (uint64_t{Le<uint32_t>(x, 16)} << 16) | x[20]; },
                [](const uint8_t* x) { return x[21] == 0; }, &marcas);
            r < 0)
            return r;
    }
    if (Tem(flags, 0x0200)) {
        CQHArqBufferCategoria b;
        if (const int32_t r = abre(&b, 'L'); r < 0) return r;
        // Deleted categories are left out altogether, unlike most maps above, where a deleted
        // record is still found when no live one has its key.
        if (const int32_t r = Carrega(
                &b.ArqCategoria, 96, 4, [](const uint8_t* x) { return Le<uint32_t>(x, 0); },
                [](const uint8_t* x) { return x[4] == 0; }, &categorias);
            r < 0)
            return r;
    }

    // Phase 2: the position fields, group by group.
    uint32_t mascara = flags;
    if (Tem(flags, 0x0001 | 0x0004)) {
        mascara |= 0x0001;
        CQHArqBufferFilial b;
        if (const int32_t r = abre(&b, 'G'); r < 0) return r;
        if (const int32_t r = Percorre(
                &b.ArqFilial, 752, Quantidade(&b.ArqFilial),
                [&](uint8_t* x) {
                    if (x[672] != 0 || Le<uint32_t>(x, 16) == 0) return Acao::Nada;
                    uint32_t p = 0;
                    // Unlike Traduz, this replaces a position already there, so a branch follows
                    // its customer when that one moves. On a miss the old position stays, but the
                    // record is still stamped and written.
                    if (Busca(clientes, Le<uint32_t>(x, 16), &p)) Poe<uint32_t>(x, 20, p);
                    return Acao::GravaCarimbado;
                },
                carimba(752));
            r < 0)
            return r;
    }
    if (Tem(flags, 0x0001 | 0x0002 | 0x0008)) {
        mascara |= 0x0002;
        CQHArqBufferUsuario b;
        if (const int32_t r = abre(&b, 'G'); r < 0) return r;
        if (const int32_t r = Percorre(
                &b.ArqUsuario, 184, Quantidade(&b.ArqUsuario),
                [&](uint8_t* x) {
                    if (x[96] != 0 || Le<uint32_t>(x, 4) == 0) return Acao::Nada;
                    uint32_t p = 0;
                    // Same rule as for the branch's customer: a hit overwrites the old position, a
                    // miss keeps it, and the user is stamped either way.
                    if (Busca(vendedores, Le<uint32_t>(x, 4), &p)) Poe<uint32_t>(x, 8, p);
                    return Acao::GravaCarimbado;
                },
                carimba(184));
            r < 0)
            return r;
        // The count comes from the file length, with the slot before position 1 taken off: 80
        // bytes of 8-byte records give 9.
        const int64_t n = static_cast<int64_t>(b.ArqUsuarioFilial.GetLength() / 8) - 1;
        if (const int32_t r = Percorre(
                &b.ArqUsuarioFilial, 8, n,
                [&](uint8_t* x) {
                    uint32_t p = 0;
                    // The branch pointer is only 16 bits wide here and is widened for the lookup.
                    // The position comes first in the record, at offset 0, and the pointer follows
                    // at 4.
                    if (Le<uint32_t>(x, 0) != 0 || !Busca(filiais, Le<uint16_t>(x, 4), &p))
                        return Acao::Nada;
                    Poe<uint32_t>(x, 0, p);
                    // Written without a stamp, so the stamping function passed below is not called
                    // for this file.
                    return Acao::Grava;
                },
                carimba(8));
            r < 0)
            return r;
    }
    if (Tem(flags, 0x0004 | 0x0010 | 0x0020 | 0x0080)) {
        mascara |= 0x0004;
        CQHArqBufferCliente b;
        if (const int32_t r = abre(&b, 'G'); r < 0) return r;
        if (const int32_t r = Percorre(
                &b.ArqCliente, 520, Quantidade(&b.ArqCliente),
                [&](uint8_t* x) {
                    if (x[461] != 0) return Acao::Nada;
                    Traduz(x, 4, 16, tabelasProduto);
                    Traduz(x, 8, 20, tabelasServico);
                    Traduz(x, 32, 40, formas);
                    Traduz(x, 36, 44, condicoes);
                    // Positions that were there before count too, so a customer with at least one
                    // of the four is written and stamped even if nothing changed now. With all
                    // four at zero nothing was translated, and skipping the write loses nothing.
                    const bool algum = Le<uint32_t>(x, 16) != 0 || Le<uint32_t>(x, 20) != 0 ||
                                       Le<uint32_t>(x, 40) != 0 || Le<uint32_t>(x, 44) != 0;
                    return algum ? Acao::GravaCarimbado : Acao::Nada;
                },
                carimba(520));
            r < 0)
            return r;
    }
    if (Tem(flags, 0x0001 | 0x0008)) {
        mascara |= 0x0008;
        CQHArqBufferVendedor b;
        if (const int32_t r = abre(&b, 'G'); r < 0) return r;
        if (const int32_t r = Percorre(
                &b.ArqVendedor, 112, Quantidade(&b.ArqVendedor),
                [&](uint8_t* x) {
                    if (x[74] != 0 || Le<uint32_t>(x, 4) == 0 || Le<uint32_t>(x, 0) != 0)
                        return Acao::Nada;
                    // Stamped only when the branch position has just been filled in; a seller
                    // whose branch is unknown is left alone and is tried again next time.
                    return Traduz(x, 4, 0, filiais) ? Acao::GravaCarimbado : Acao::Nada;
                },
                carimba(112));
            r < 0)
            return r;
    }
    if (Tem(flags, 0x0080 | 0x0200)) {
        mascara |= 0x0080;
        CQHArqBufferTabPreco b;
        if (const int32_t r = abre(&b, 'G'); r < 0) return r;
        if (const int32_t r = Percorre(
                &b.ArqTabelaPrecoItem, 32, Quantidade(&b.ArqTabelaPrecoItem),
                [&](uint8_t* x) {
                    uint32_t p = 0;
                    // The position is tested first, which spares the lookup for items already
                    // resolved. The line key is made of the pointer at 20, the grade items at 24,
                    // 26 and 28 and the type at 30.
                    if (Le<uint32_t>(x, 16) != 0 ||
                        !BuscaLinha(linhas, ChaveLinha(x, 20, 24, x[30]), &p))
                        return Acao::Nada;
                    Poe<uint32_t>(x, 16, p);
                    return Acao::Grava;
                },
                carimba(32));
            r < 0)
            return r;
    }
    if (Tem(flags, 0x0001 | 0x0100 | 0x0200)) {
        mascara |= 0x0200;
        if (const int32_t r = AtualizaPonteirosProdutos(filiais, unidades, linhas, categorias);
            r < 0)
            return r;
    }
    if (Tem(flags, 0x0001 | 0x0200 | 0x0400)) {
        mascara |= 0x0400;
        if (const int32_t r = AtualizaPonteirosEstoque(filiais, linhas); r < 0) return r;
    }
    if (Tem(flags, 0x0001 | 0x0800)) {
        mascara |= 0x0800;
        CQHArqBufferECF b;
        if (const int32_t r = abre(&b, 'G'); r < 0) return r;
        if (const int32_t r = Percorre(
                &b.ArqEmissoraECF, 248, Quantidade(&b.ArqEmissoraECF),
                [&](uint8_t* x) {
                    // A record still without a branch position is stamped and written even when
                    // the branch is not found, so it is visited again in each run until it
                    // resolves.
                    if (Le<uint32_t>(x, 8) != 0) return Acao::Nada;
                    Traduz(x, 4, 8, filiais);
                    return Acao::GravaCarimbado;
                },
                carimba(248));
            r < 0)
            return r;
    }
    // No bit is added to the mask here or in the payment form step below: each has a single
    // trigger, and the mask started out with it.
    if (Tem(flags, 0x2000)) {
        CQHArqBufferEquipamento b;
        if (const int32_t r = abre(&b, 'G'); r < 0) return r;
        // The key has to be composed exactly as in the loading of the map above, or no lookup
        // would match.
        auto marca = [&](uint32_t ponteiro, uint8_t tipo, uint32_t* p) {
            auto it = marcas.find((uint64_t{ponteiro} << 16) | tipo);
            if (it == marcas.end()) return false;
            *p = it->second;
            return true;
        };
        if (const int32_t r = Percorre(
                &b.ArqEquipamento, 48, Quantidade(&b.ArqEquipamento),
                [&](uint8_t* x) {
                    if (x[28] != 0) return Acao::Nada;
                    uint32_t p = 0;
                    // The pointer at 12 is looked up as type 1 and the one at 16 as type 2. Each
                    // position is stored only after its own hit, so the second field cannot
                    // receive what the first lookup left in p.
                    if (marca(Le<uint32_t>(x, 12), 1, &p)) Poe<uint32_t>(x, 20, p);
                    if (marca(Le<uint32_t>(x, 16), 2, &p)) Poe<uint32_t>(x, 24, p);
                    return Acao::Grava;
                },
                carimba(48));
            r < 0)
            return r;
    }
    if (Tem(flags, 0x0010)) {
        CQHArqBufferFormaPagto b;
        if (const int32_t r = abre(&b, 'G'); r < 0) return r;
        if (const int32_t r = Percorre(
                &b.ArqFormaPagto, 144, Quantidade(&b.ArqFormaPagto),
                [&](uint8_t* x) {
                    uint32_t p = 0;
                    // A payment form whose customer is not found is not written at all. A hit
                    // replaces the old position, even one that is already filled.
                    if (x[96] != 0 || !Busca(clientes, Le<uint32_t>(x, 4), &p)) return Acao::Nada;
                    Poe<uint32_t>(x, 8, p);
                    return Acao::GravaCarimbado;
                },
                carimba(144));
            r < 0)
            return r;
    }
    // Reached only after every step has succeeded, so the copies are made from fully translated
    // files.
    return GerarArquivosCompactados(mascara);
}

int32_t CQHAtualizaDadosVelmo::AtualizaPonteirosProdutos(
    const std::unordered_map<uint32_t, uint32_t>& filiais,
    const std::unordered_map<ChaveProdutoVelmo, uint32_t, HashChaveProdutoVelmo>& unidades,
    const std::unordered_map<ChaveProdutoVelmo, uint32_t, HashChaveProdutoVelmo>& linhas,
    const std::unordered_map<uint32_t, uint32_t>& categorias) {
    // Brings the product file and its dependants up to date through one open buffer. Only product
    // records carry a stamp; the dependants are written without one.
    CQHArqBufferProdutoServico b;
    if (const long r = AbreTransferencia(&b, 'G'); r < 0) return static_cast<int32_t>(r);
    auto semCarimbo = [](uint8_t*) {};
    // Makes a visit for the files where the branch is the only reference. The offsets are copied
    // into the returned lambda because it outlives this call.
    auto filialEm = [&](size_t origem, size_t destino) {
        return [&filiais, origem, destino](uint8_t* x) {
            return Le<uint32_t>(x, destino) == 0 && Traduz(x, origem, destino, filiais)
                       ? Acao::Grava
                       : Acao::Nada;
        };
    };
    if (const int32_t r = Percorre(
            &b.ArqProdutoServico, 384, Quantidade(&b.ArqProdutoServico),
            [&](uint8_t* x) {
                if (Le<uint32_t>(x, 36) != 0) return Acao::Nada;
                uint32_t p = 0;
                // The unit must match in type as well as in pointer: byte 284 of the product
                // against byte 59 of the unit. A product without a match is stamped and written
                // with its position still 0.
                if (BuscaLinha(unidades, ChaveProdutoVelmo{Le<uint32_t>(x, 32), 0, 0, 0, x[284]},
                               &p))
                    Poe<uint32_t>(x, 36, p);
                return Acao::GravaCarimbado;
            },
            [this](uint8_t* x) { Carimba(x, 384); });
        r < 0)
        return r;
    // One row for each file: record size, offset of the branch pointer, offset of the branch
    // position. PIS and COFINS rates share a file, so one row serves both.
    struct Dependente {
        CQHArqEx* arquivo;
        uint32_t tamanho;
        size_t origem;
        size_t destino;
    } dependentes[] = {{&b.ArqProdutoServicoICMS, 56, 24, 28},
                       {&b.ArqProdutoServicoIPI, 40, 16, 20},
                       {&b.ArqProdutoServicoPisCofins, 48, 24, 28}};
    for (const Dependente& d : dependentes) {
        if (const int32_t r = Percorre(d.arquivo, d.tamanho, Quantidade(d.arquivo),
                                       filialEm(d.origem, d.destino), semCarimbo);
            r < 0)
            return r;
    }
    if (const int32_t r = Percorre(
            &b.ArqProdutoServicoComposicao, 32, Quantidade(&b.ArqProdutoServicoComposicao),
            [&](uint8_t* x) {
                // Two references for each component: its branch, and its own product line through
                // the key at 12, 24 to 28 and 30. The record is written whether or not they
                // resolve.
                Traduz(x, 8, 16, filiais);
                uint32_t p = 0;
                if (Le<uint32_t>(x, 20) == 0 &&
                    BuscaLinha(linhas, ChaveLinha(x, 12, 24, x[30]), &p))
                    Poe<uint32_t>(x, 20, p);
                return Acao::Grava;
            },
            semCarimbo);
        r < 0)
        return r;
    // Here the position comes before its pointer: offset 0 is filled from the pointer at 4.
    if (const int32_t r =
            Percorre(&b.ArqProdutoServicoInfoFiscal, 40, Quantidade(&b.ArqProdutoServicoInfoFiscal),
                     filialEm(4, 0), semCarimbo);
        r < 0)
        return r;
    return Percorre(
        &b.ArqProdutoServicoInfoExtra, 56, Quantidade(&b.ArqProdutoServicoInfoExtra),
        [&](uint8_t* x) {
            // One branch and three categories. The category pointers at 20, 24 and 28 feed the
            // positions at 8, 12 and 16, each resolved on its own.
            Traduz(x, 4, 0, filiais);
            Traduz(x, 20, 8, categorias);
            Traduz(x, 24, 12, categorias);
            Traduz(x, 28, 16, categorias);
            return Acao::Grava;
        },
        semCarimbo);
}

int32_t CQHAtualizaDadosVelmo::AtualizaPonteirosEstoque(
    const std::unordered_map<uint32_t, uint32_t>& filiais,
    const std::unordered_map<ChaveProdutoVelmo, uint32_t, HashChaveProdutoVelmo>& linhas) {
    // Outlives the block below because the number of control records is also the number of balance
    // files to visit.
    int64_t controles = 0;
    {
        CQHArqBufferCtrlEstoque b;
        if (const long r = AbreTransferencia(&b, 'G'); r < 0) return static_cast<int32_t>(r);
        controles = Quantidade(&b.ArqCtrlEstoque);
        if (const int32_t r = Percorre(
                &b.ArqCtrlEstoque, 24, controles,
                [&](uint8_t* x) {
                    uint32_t p = 0;
                    if (Le<uint32_t>(x, 0) != 0 || !Busca(filiais, Le<uint16_t>(x, 20), &p))
                        return Acao::Nada;
                    Poe<uint32_t>(x, 0, p);
                    return Acao::Grava;
                },
                [](uint8_t*) {});
            r < 0)
            return r;
        // Closed by hand so that a failure on closing is reported before the balances are touched.
        if (const long r = b.Fechar(); r < 0) return static_cast<int32_t>(r);
    }
    CQHArqBufferSaldoEstoque saldos;
    if (const long r = saldos.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); r < 0)
        return static_cast<int32_t>(r);
    saldos.Transferencia = true;
    // Each control position has its own balance file, opened by that number. One buffer object
    // serves them all in turn.
    for (int64_t c = 1; c <= controles; ++c) {
        if (const long r = saldos.AbrirSequencia(static_cast<int32_t>(c), 4, 'G'); r < 0)
            return static_cast<int32_t>(r);
        if (const int32_t r = Percorre(
                &saldos.ArqSaldoEstoque, 104, Quantidade(&saldos.ArqSaldoEstoque),
                [&](uint8_t* x) {
                    // A record the import cleared stays all zero.
                    if (x[72] == 0 && Le<uint32_t>(x, 32) == 0 && Le<uint32_t>(x, 36) == 0)
                        return Acao::Nada;
                    bool mudou = false;
                    uint32_t p = 0;
                    if (Le<uint32_t>(x, 32) == 0 && Busca(filiais, Le<uint16_t>(x, 40), &p)) {
                        Poe<uint32_t>(x, 32, p);
                        mudou = true;
                    }
                    // Balances are looked up with the fixed letter 'P', so only product lines can
                    // match, never services. The branch and the line are resolved separately, and
                    // either may succeed alone.
                    if (Le<uint32_t>(x, 36) == 0 &&
                        BuscaLinha(linhas, ChaveLinha(x, 42, 46, 'P'), &p)) {
                        Poe<uint32_t>(x, 36, p);
                        mudou = true;
                    }
                    // A balance in which nothing resolved keeps its old stamp.
                    return mudou ? Acao::GravaCarimbado : Acao::Nada;
                },
                [this](uint8_t* x) { Carimba(x, 104); });
            r < 0)
            return r;
        // Must come before the next turn of the loop, which opens another file on the same buffer.
        if (const long r = saldos.Fechar(); r < 0) return static_cast<int32_t>(r);
    }
    return 0;
}

int32_t CQHAtualizaDadosVelmo::GerarArquivosCompactados(uint32_t mascara) {
    CQHControleArqReplicacao replicacao;
    if (const long r = replicacao.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); r < 0)
        return static_cast<int32_t>(r);
    // The compaction reports only success or failure, so a failure becomes the single code that
    // the callers' negative test recognises.
    return replicacao.CompactarArquivos(mascara, true) ? 0 : HR_ATUALIZA_COMPACTACAO;
}
