/*
 * Turns in-memory tables into fixed-size binary record files, one writer function for each group
 * of related files. A writer builds each record by putting values at byte offsets, collects the
 * records of each file in memory and saves the files at the end. Records point to one another by
 * 1-based position, so a parent takes the position of its first child from the child file before
 * any child is appended. That order holds throughout and must be kept when a table is added.
 */
#pragma once
// Writes the ERP master-data files that the update run leaves in a company's
// folder (products with their keys, codes, runs and grades; sellers; clients;
// price tables and their items) byte for byte from small tables, so that a
// test holds only the records that show its rule. Every file starts with a
// zeroed header record 0; a product's runs are laid out one after another and
// the header gets their first positions and counts.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace escritor_velmo {

// A record of n bytes with fields put at their offsets.
class Registro {
public:
    // Zeroing the whole record means that a gap between fields, or a field never put, reads as 0.
    explicit Registro(size_t tamanho) : bytes_(tamanho, 0) {}
    template <class T>
    Registro& Poe(size_t offset, T valor) {
        // The number of bytes written is the size of the argument's type, not of a declared field,
        // so a value of the wrong type spills over its neighbours or leaves part of the field
        // unset. This is why callers cast counts and write constants as uint16_t{7}. The caller
        // must keep offset plus size within the record. Bytes go out in the machine's own order.
        std::memcpy(bytes_.data() + offset, &valor, sizeof valor);
        return *this;
    }
    Registro& Texto(size_t offset, const std::string& texto, size_t largura) {
        // Longer text is cut at largura and shorter text keeps the zeros after it. A text that
        // fills the field has no terminating zero: 18 characters in a field of 18 leave none.
        std::memcpy(bytes_.data() + offset, texto.data(), std::min(texto.size(), largura));
        return *this;
    }
    const std::vector<char>& Bytes() const { return bytes_; }

private:
    std::vector<char> bytes_;
};

// A record file: header record 0 zeroed, then the records in order.
class Arquivo {
public:
    // tamanho is the length of every record in the file, the header included. Each Registro
    // appended must be made with the same size, since Grava reads exactly that many bytes from it.
    explicit Arquivo(size_t tamanho) : tamanho_(tamanho) {}
    // Appends; returns the record's position (1-based).
    uint32_t Acrescenta(const Registro& r) {
        // The record is copied here, so a caller may pass a temporary built in one chained
        // expression. The first one gets position 1, as position 0 is the header.
        registros_.push_back(r);
        return static_cast<uint32_t>(registros_.size());
    }
    // The position the next appended record will get. Read it before appending a run, or it points
    // past the run's first record.
    uint32_t Proxima() const { return static_cast<uint32_t>(registros_.size() + 1); }
    void Grava(const std::string& caminho) const {
        // Replaces any earlier file. The folder must already exist, because opening the stream
        // does not create it. With no records the file is still written, holding the header alone.
        std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
        const std::vector<char> cabecalho(tamanho_, 0);
        f.write(cabecalho.data(), static_cast<std::streamsize>(tamanho_));
        for (const Registro& r : registros_) {
            f.write(r.Bytes().data(), static_cast<std::streamsize>(tamanho_));
        }
    }

private:
    size_t tamanho_;
    std::vector<Registro> registros_;
};

// Amounts are CURRENCY counts (1/10,000).
struct Icms {
    // By that scale a rate of 18 is written as 180000 and 0.5 as 5000.
    int64_t aliquota = 0, aliquotaST = 0, reducao = 0;
    uint32_t filial = 0, estado = 0;
    std::string uf, cst, csosn;
    uint8_t situacao = 0;
};
struct Iss {
    int64_t aliquota = 0;
    uint32_t municipio = 0;
};
struct Ipi {
    int64_t aliquota = 0, reducao = 0;
    uint32_t filial = 0, validadeReducao = 0;
    uint8_t tipo = 0, imune = 0, suspenso = 0;
};
struct PisCofins {
    // Used for both taxes; their records share one file and only the product's two pairs of
    // position and count tell them apart.
    int64_t fator = 0, aliquotaDiferenciada = 0, aliquota = 0;
    uint32_t inicio = 0, fim = 0;
    uint16_t cst = 0;
};
struct Composicao {
    int64_t quantidade = 0;
    uint32_t filial = 0, chave = 0;  // the component's key position
};
struct InfoFiscal {
    uint32_t filial = 0, filialVelmo = 0;
    uint16_t tipoItem = 0;
    int64_t tributos = 0;
};
struct InfoExtra {
    uint32_t filial = 0;
    uint32_t categoria[3] = {0, 0, 0};
    uint8_t balanca = 0;
};

struct Produto {
    // Each vector below becomes a run in its own file, except that pis and cofins share one. A
    // vector left empty leaves its position and count at 0 in the product's record.
    int64_t valor = 0, desconto = 0;  // desconto: suggested discount percentage
    uint32_t velmo = 0;
    uint32_t grade[3] = {0, 0, 0};  // ERP pointers of its grades
    uint32_t unidade = 0;
    std::string codigoVelmo, referencia, nome, ncm;
    uint8_t tipo = 'P', casas = 2, kit = 0;
    std::vector<Icms> icms;
    std::vector<Iss> iss;
    std::vector<Ipi> ipi;
    std::vector<PisCofins> pis, cofins;
    std::vector<Composicao> composicao;
    std::vector<InfoFiscal> fiscal;
    std::vector<InfoExtra> extra;
};
struct Chave {
    // Counts from 1 in the order of Produtos::produtos, so the first product is 1. Nothing checks
    // that the product exists, which lets a test write a dangling key.
    uint32_t produto = 0;  // header position (1-based)
    uint32_t velmo = 0;
    uint16_t item[3] = {0, 0, 0};
    uint8_t tipo = 'P', excluido = 0;
};
struct Codigo {
    uint32_t chave = 0;
    std::string texto;
    uint8_t tipo = 1;  // 1 code, 2 reference, 4 barcode, 8 GTIN
};
struct GradeItem {
    uint16_t velmo = 0;
    std::string codigo, descricao;
};
struct Grade {
    // The writer derives the items' first position and count; a test only fills itens.
    uint16_t velmo = 0;
    std::vector<GradeItem> itens;
};
struct Produtos {
    std::vector<Produto> produtos;
    std::vector<Chave> chaves;
    std::vector<Codigo> codigos;
    std::vector<Grade> grades;
};

inline void GravaProdutos(const std::string& pasta, const Produtos& p) {
    // The number given to each file is its record size and must equal the size of the Registro
    // objects appended to it below.
    Arquivo cab(384), chav(16), codi(24), icms(56), iss(16), ipi(40), pc(48), comp(32), infi(40),
        inex(56), grad(48), grit(64);
    for (const Produto& pr : p.produtos) {
        Registro r(384);
        r.Poe(0, pr.valor).Poe(8, pr.desconto).Poe(16, pr.velmo);
        r.Poe(20, pr.grade[0]).Poe(24, pr.grade[1]).Poe(28, pr.grade[2]).Poe(36, pr.unidade);
        // Notes in the product's record where a run starts and how long it is, so it must be
        // called before the run's records are appended. If one product has 2 ICMS entries and the
        // next has 3, the first gets position 1 and count 2, the second position 3 and count 3. An
        // empty run leaves both fields 0. With curto the count takes two bytes instead of four.
        auto corrida = [&r](size_t primeiro, size_t quantidade, Arquivo& a, size_t n, bool curto) {
            if (n == 0) return;
            r.Poe(primeiro, a.Proxima());
            if (curto) {
                r.Poe(quantidade, static_cast<uint16_t>(n));
            } else {
                r.Poe(quantidade, static_cast<uint32_t>(n));
            }
        };
        corrida(40, 76, icms, pr.icms.size(), false);
        for (const Icms& e : pr.icms) {
            Registro s(56);
            s.Poe(0, e.aliquota).Poe(8, e.aliquotaST).Poe(16, e.reducao).Poe(28, e.filial).Poe(32, e.estado);
            s.Texto(36, e.uf, 4).Texto(40, e.cst, 4).Texto(44, e.csosn, 4).Poe(48, e.situacao);
            icms.Acrescenta(s);
        }
        corrida(44, 80, iss, pr.iss.size(), false);
        for (const Iss& e : pr.iss) iss.Acrescenta(Registro(16).Poe(0, e.aliquota).Poe(8, e.municipio));
        corrida(48, 84, ipi, pr.ipi.size(), false);
        for (const Ipi& e : pr.ipi) {
            Registro s(40);
            s.Poe(0, e.aliquota).Poe(8, e.reducao).Poe(16, e.filial).Poe(24, e.validadeReducao);
            s.Poe(28, e.tipo).Poe(29, e.imune).Poe(30, e.suspenso);
            ipi.Acrescenta(s);
        }
        auto poePisCofins = [&pc](const PisCofins& e) {
            Registro s(48);
            s.Poe(0, e.fator).Poe(8, e.aliquotaDiferenciada).Poe(16, e.aliquota);
            s.Poe(32, e.inicio).Poe(36, e.fim).Poe(40, e.cst);
            pc.Acrescenta(s);
        };
        corrida(52, 88, pc, pr.pis.size(), false);
        for (const PisCofins& e : pr.pis) poePisCofins(e);
        // The PIS entries are already in the shared file here, so COFINS starts right after them:
        // a first product with 2 PIS entries and 1 COFINS entry gets positions 1 and 3.
        corrida(56, 92, pc, pr.cofins.size(), false);
        for (const PisCofins& e : pr.cofins) poePisCofins(e);
        corrida(60, 96, comp, pr.composicao.size(), false);
        for (const Composicao& e : pr.composicao) {
            comp.Acrescenta(Registro(32).Poe(0, e.quantidade).Poe(16, e.filial).Poe(20, e.chave));
        }
        corrida(64, 100, infi, pr.fiscal.size(), false);
        for (const InfoFiscal& e : pr.fiscal) {
            infi.Acrescenta(Registro(40).Poe(0, e.filial).Poe(4, e.filialVelmo).Poe(12, e.tipoItem).Poe(32, e.tributos));
        }
        // The one run whose count is 16 bits wide, hence curto.
        corrida(68, 104, inex, pr.extra.size(), true);
        for (const InfoExtra& e : pr.extra) {
            Registro s(56);
            s.Poe(0, e.filial).Poe(8, e.categoria[0]).Poe(12, e.categoria[1]).Poe(16, e.categoria[2]);
            s.Poe(32, e.balanca);
            inex.Acrescenta(s);
        }
        // The four texts lie end to end (108 + 16 = 124, 124 + 18 = 142, 142 + 120 = 262), so
        // widening one would let it run into the next.
        r.Texto(108, pr.codigoVelmo, 16).Texto(124, pr.referencia, 18).Texto(142, pr.nome, 120);
        r.Texto(262, pr.ncm, 18);
        r.Poe(284, pr.tipo).Poe(285, pr.casas).Poe(288, pr.kit);
        // Appended only now that every run has put its position and count into r, because
        // Acrescenta stores a copy.
        cab.Acrescenta(r);
    }
    for (const Chave& c : p.chaves) {
        Registro r(16);
        r.Poe(0, c.produto).Poe(4, c.velmo).Poe(8, c.item[0]).Poe(10, c.item[1]).Poe(12, c.item[2]);
        r.Poe(14, c.tipo).Poe(15, c.excluido);
        chav.Acrescenta(r);
    }
    for (const Codigo& c : p.codigos) {
        // The text's 18 bytes start at 4 and end right before the type at 22.
        codi.Acrescenta(Registro(24).Poe(0, c.chave).Texto(4, c.texto, 18).Poe(22, c.tipo));
    }
    for (const Grade& g : p.grades) {
        // The first position is taken before this grade's items are appended. Unlike a product's
        // empty run, a grade without items still gets a position, with count 0.
        grad.Acrescenta(Registro(48)
                            .Poe(0, grit.Proxima())
                            .Poe(4, g.velmo)
                            .Poe(6, static_cast<uint16_t>(g.itens.size())));
        for (const GradeItem& i : g.itens) {
            grit.Acrescenta(Registro(64).Poe(0, i.velmo).Texto(2, i.codigo, 6).Texto(8, i.descricao, 52));
        }
    }
    // All the files are rewritten on each call, even those whose table is empty, so nothing from
    // an earlier call in the same folder remains in them.
    cab.Grava(pasta + "/QHPROSRV.DAT");
    chav.Grava(pasta + "/QHPSCHAV.DAT");
    codi.Grava(pasta + "/QHPSCODI.DAT");
    icms.Grava(pasta + "/QHPSICMS.DAT");
    iss.Grava(pasta + "/QHPSAISS.DAT");
    ipi.Grava(pasta + "/QHPSAIPI.DAT");
    pc.Grava(pasta + "/QHPSPCOF.DAT");
    comp.Grava(pasta + "/QHPSCOMP.DAT");
    infi.Grava(pasta + "/QHPSINFI.DAT");
    inex.Grava(pasta + "/QHPSINEX.DAT");
    grad.Grava(pasta + "/QHPRGRAD.DAT");
    grit.Grava(pasta + "/QHPRGRIT.DAT");
}

struct Vendedor {
    uint32_t filial = 0, velmo = 0;
    std::string codigo, nome;
    uint8_t excluido = 0;
};
inline void GravaVendedores(const std::string& pasta, const std::vector<Vendedor>& vendedores) {
    Arquivo a(112);
    for (const Vendedor& v : vendedores) {
        // Chaining works on a temporary that lives until the end of this statement, by which time
        // Acrescenta has copied it. Keeping the returned reference for later use would leave it
        // dangling.
        a.Acrescenta(Registro(112).Poe(0, v.filial).Poe(8, v.velmo).Texto(12, v.codigo, 12).Texto(24, v.nome, 50).Poe(74, v.excluido));
    }
    a.Grava(pasta + "/QHVENDED.DAT");
}

struct Cliente {
    uint32_t velmo = 0, tabelaProduto = 0, tabelaServico = 0, numero = 0;
    std::string cnpjCpf, codigo, nome, email;
    uint8_t bloqueada = 0, excluido = 0, tipoPessoa = 'F';
};
inline void GravaClientes(const std::string& pasta, const std::vector<Cliente>& clientes) {
    Arquivo a(520);
    for (const Cliente& c : clientes) {
        Registro r(520);
        r.Poe(0, c.velmo).Poe(16, c.tabelaProduto).Poe(20, c.tabelaServico).Poe(24, c.numero);
        // The e-mail's 66 bytes end at 460, exactly where the flags begin.
        r.Texto(48, c.cnpjCpf, 20).Texto(68, c.codigo, 12).Texto(80, c.nome, 52).Texto(394, c.email, 66);
        r.Poe(460, c.bloqueada).Poe(461, c.excluido).Poe(462, c.tipoPessoa);
        a.Acrescenta(r);
    }
    a.Grava(pasta + "/QHCLIENT.DAT");
}

struct ItemPreco {
    int64_t preco = 0, descontoMaximo = 0;
    uint32_t chave = 0, produtoVelmo = 0;
    uint16_t item[3] = {0, 0, 0};
    uint8_t tipo = 'P';
};
struct TabelaPreco {
    uint32_t velmo = 0, validade = 0;  // yyyymmdd, 0 none
    std::string codigo, nome;
    uint8_t tipo = 'P', considerarIPI = 0, excluido = 0;
    std::vector<ItemPreco> itens;
};
inline void GravaTabelasPreco(const std::string& pasta, const std::vector<TabelaPreco>& tabelas) {
    Arquivo t(120), i(32);
    for (const TabelaPreco& tp : tabelas) {
        Registro r(120);
        // A table without items gets position 0 rather than the place where the next table's items
        // will start. With tables of 2, 0 and 3 items the positions are 1, 0 and 3. The 0u keeps
        // both branches four bytes wide.
        r.Poe(0, tp.velmo).Poe(4, tp.itens.empty() ? 0u : i.Proxima()).Poe(8, tp.validade);
        r.Poe(12, static_cast<uint32_t>(tp.itens.size()));
        r.Texto(16, tp.codigo, 12).Texto(28, tp.nome, 52).Poe(80, tp.tipo).Poe(81, tp.considerarIPI).Poe(82, tp.excluido);
        t.Acrescenta(r);
        for (const ItemPreco& it : tp.itens) {
            Registro s(32);
            s.Poe(0, it.preco).Poe(8, it.descontoMaximo).Poe(16, it.chave).Poe(20, it.produtoVelmo);
            s.Poe(24, it.item[0]).Poe(26, it.item[1]).Poe(28, it.item[2]).Poe(30, it.tipo);
            i.Acrescenta(s);
        }
    }
    t.Grava(pasta + "/QHTABPRE.DAT");
    i.Grava(pasta + "/QHTPRITM.DAT");
}

struct Filial {
    uint32_t velmo = 0;
    std::string codigo, razao;
    uint8_t excluida = 0;
};
inline void GravaFiliais(const std::string& pasta, const std::vector<Filial>& filiais) {
    Arquivo a(752);
    for (const Filial& f : filiais) {
        // The code's 6 bytes end at 38, where the name begins; a longer code is cut.
        a.Acrescenta(Registro(752).Poe(0, f.velmo).Texto(32, f.codigo, 6).Texto(38, f.razao, 150).Poe(672, f.excluida));
    }
    a.Grava(pasta + "/QHFILIAL.DAT");
}

struct Usuario {
    uint32_t velmo = 0;
    std::string apelido, nome;
    std::vector<uint32_t> filiais;  // branch positions, in link order
    uint8_t supervisor = 0, excluido = 0;
    std::string senhaGravada;  // bytes of the stored password field (should stay empty)
};
// A permission record: the user's position and the bytes at disk offsets.
struct Permissao {
    // Position of the user in the usuarios list, counted from 1; it is not the velmo number.
    uint32_t usuario = 0;
    std::vector<std::pair<size_t, uint8_t>> bytes;
};
inline void GravaUsuarios(const std::string& pasta, const std::vector<Usuario>& usuarios,
                          const std::vector<Permissao>& permissoes = {}) {
    // Three files are built together: users, their branch links and the permissions.
    Arquivo u(184), l(8), p(256);
    for (const Usuario& us : usuarios) {
        Registro r(184);
        r.Poe(0, us.velmo);
        // Set only for a user with branches; otherwise the zeroed record already says that there
        // is no first link.
        if (!us.filiais.empty()) r.Poe(12, l.Proxima());
        r.Poe(16, static_cast<uint16_t>(us.filiais.size()));
        r.Texto(18, us.apelido, 18).Texto(36, us.nome, 40).Texto(76, us.senhaGravada, 18);
        r.Poe(95, us.supervisor).Poe(96, us.excluido);
        u.Acrescenta(r);
        // The second number is derived from the position, so branch 3 gives 30. It is cut to 16
        // bits, which holds the exact product up to position 6553 (65530).
        for (uint32_t f : us.filiais) l.Acrescenta(Registro(8).Poe(0, f).Poe(4, static_cast<uint16_t>(f * 10)));
    }
    for (const Permissao& pe : permissoes) {
        Registro r(256);
        r.Poe(0, pe.usuario);
        // Each pair sets one byte. Offsets must stay below 256, and those from 0 to 3 would
        // overwrite the user's position put just before.
        for (const auto& [offset, valor] : pe.bytes) r.Poe(offset, valor);
        p.Acrescenta(r);
    }
    u.Grava(pasta + "/QHUSUARI.DAT");
    l.Grava(pasta + "/QHUSUFIL.DAT");
    p.Grava(pasta + "/QHUSUPRM.DAT");
}

struct FormaPagto {
    uint32_t velmo = 0;
    std::string codigo, descricao;
    uint8_t tipo = 1, excluida = 0;
};
inline void GravaFormasPagto(const std::string& pasta, const std::vector<FormaPagto>& formas) {
    Arquivo a(144);
    for (const FormaPagto& f : formas) {
        // The two texts cover bytes 12 to 75; the type and the exclusion flag stand apart at 93
        // and 96, and the bytes between stay 0.
        a.Acrescenta(Registro(144).Poe(0, f.velmo).Texto(12, f.codigo, 12).Texto(24, f.descricao, 52).Poe(93, f.tipo).Poe(96, f.excluida));
    }
    a.Grava(pasta + "/QHFRMPGT.DAT");
}

struct CondicaoPagto {
    uint32_t velmo = 0, validade = 0;
    std::string codigo, nome;
    std::vector<std::pair<int64_t, uint32_t>> parcelas;  // percentage, days
    uint8_t excluida = 0;
};
inline void GravaCondicoesPagto(const std::string& pasta, const std::vector<CondicaoPagto>& condicoes) {
    Arquivo c(128), p(16);
    for (const CondicaoPagto& cp : condicoes) {
        Registro r(128);
        // The position must be read before the loop below appends the instalments. Conditions with
        // 3 and then 2 instalments get positions 1 and 4, and one with none gets 0.
        r.Poe(8, cp.velmo).Poe(12, cp.parcelas.empty() ? 0u : p.Proxima()).Poe(16, cp.validade);
        r.Poe(20, static_cast<uint32_t>(cp.parcelas.size())).Texto(24, cp.codigo, 12).Texto(36, cp.nome, 52);
        r.Poe(95, cp.excluida);
        c.Acrescenta(r);
        // The percentage takes eight bytes and the days four, so the last four bytes of each
        // record stay 0.
        for (const auto& [percentual, dias] : cp.parcelas) p.Acrescenta(Registro(16).Poe(0, percentual).Poe(8, dias));
    }
    c.Grava(pasta + "/QHCNDPGT.DAT");
    p.Grava(pasta + "/QHCNDPCL.DAT");
}

struct EmissorECF {
    uint32_t velmo = 0, filial = 0;
    std::string codigo, marca, serie;
    std::vector<std::pair<int64_t, std::string>> aliquotas;
    uint8_t excluido = 0;
    uint8_t flags[6] = {0, 0, 0, 0, 0, 0};
};
inline void GravaEmissoresECF(const std::string& pasta, const std::vector<EmissorECF>& emissores) {
    Arquivo e(248), a(16);
    for (const EmissorECF& ecf : emissores) {
        Registro r(248);
        // Position 0 when the printer has no rates; otherwise that of its first rate, read before
        // the rates are appended.
        r.Poe(0, ecf.velmo).Poe(8, ecf.filial).Poe(12, ecf.aliquotas.empty() ? 0u : a.Proxima());
        r.Poe(16, static_cast<uint32_t>(ecf.aliquotas.size())).Poe(40, uint16_t{7});
        // These texts follow one another without gaps from 43 to 194, so the widths must add up to
        // the flags' start at 195. The model and the other fixed texts are the same for every
        // printer.
        r.Texto(43, ecf.codigo, 10).Texto(53, ecf.marca, 30).Texto(83, "MODELO", 22).Texto(105, ecf.serie, 30);
        r.Texto(135, "RESERVADO", 40).Texto(175, "01.00", 12).Texto(187, "ECF-IF", 8);
        // One byte each from 195 to 200, right before the exclusion flag at 201.
        for (int i = 0; i < 6; ++i) r.Poe(195 + i, ecf.flags[i]);
        // The explicit uint8_t matters: a bare constant is an int and would write four bytes from
        // offset 210.
        r.Poe(201, ecf.excluido).Poe(210, uint8_t{0x5A});
        e.Acrescenta(r);
        for (const auto& [valor, codigo] : ecf.aliquotas) a.Acrescenta(Registro(16).Poe(0, valor).Texto(8, codigo, 6).Poe(14, uint8_t{'T'}));
    }
    e.Grava(pasta + "/QHECFCAB.DAT");
    a.Grava(pasta + "/QHECFALI.DAT");
}

}  // namespace escritor_velmo
