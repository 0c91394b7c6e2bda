// vb_lista_pvdav: the pre-sales, DAVs and service-order DAVs of the server's
// company folder, read whole through the data facade over the server's own
// back end, one block per document, for end-to-end tests to check. Reads
// VB_REGISTRY's settings.
//   vb_lista_pvdav EMPRESA [CHAVE...]
// Without keys every document of the three kinds. Lines:
// "PVDAV chave=KEY tipo=N situacao=N numero=N filial=N vendedor=N cliente=N
//  coocf=N coocnf=N datacf=AAAAMMDD itens=V descontoitens=V desconto=V
//  acrescimo=V total=V quantidade=Q", then per item "ITEM produto=N tipo=C
// quantidade=Q unitario=V desconto=V total=V final=V situacao=N" and per
// instalment "PARCELA valor=V vencimento=AAAAMMDD". Values
// are plain decimals with four places, as stored (no rounding).

#include <cstdio>
#include <memory>
#include <string>

#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/RegPVDAV.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosMarcaModelo.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

namespace {

// CY holds ten-thousandths in an int64, so the quotient is the whole part and the remainder the
// four places. The sign is printed apart, since the quotient loses it below one: -5000 gives
// "-0.5000".
std::string Valor(CY v) {
    const int64_t absoluto = v.int64 < 0 ? -v.int64 : v.int64;
    char texto[40];
    std::snprintf(texto, sizeof texto, "%s%lld.%04lld", v.int64 < 0 ? "-" : "",
                  static_cast<long long>(absoluto / 10000),
                  static_cast<long long>(absoluto % 10000));
    return texto;
}

// Percent-escapes blanks, control bytes, '%', '=' and bytes from 0x7F up, so that a stored text
// stays one token of a name=value line: "AB 12" gives "AB%2012". An empty text stays empty.
std::string Texto(const std::string& t) {
    std::string r;
    // Unsigned, so that a byte such as 0xE7 fails the upper bound and prints as %E7 instead of a
    // sign-extended number.
    for (const unsigned char c : t) {
        if (c > ' ' && c != '%' && c != '=' && c < 0x7F) {
            r += static_cast<char>(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            r += escape;
        }
    }
    return r;
}

// A make or model's code as the ERP names it ("-" when unset or unknown).
std::string CodigoMarcaModelo(CQHBufferDados& fachada, uint32_t numero) {
    CQHDadosMarcaModelo marcaModelo;
    // The zero test comes first and spares the facade a read; a negative result counts as unknown.
    if (numero == 0 || fachada.LeMarcaModelo(numero, &marcaModelo) < 0) return "-";
    return Texto(marcaModelo.GetCodigo());
}

// Prints one document's line, then its items, instalments and service-order entries, in that
// order. The facade serves only the last of these, to turn make and model numbers into codes; the
// rest comes from d. The strings behind the c_str() calls live until their printf has returned.
void Imprime(CQHBufferDados& fachada, const CQHDadosPVDAV& d) {
    // The desconto field is the payment condition's discount plus the special one, added as raw
    // ten-thousandths and so exact: 15000 and 2500 print as 1.7500.
    std::printf(
        "PVDAV chave=%s tipo=%u situacao=%u numero=%lld filial=%u vendedor=%u cliente=%u "
        "coocf=%u coocnf=%u datacf=%u itens=%s descontoitens=%s desconto=%s acrescimo=%s "
        "total=%s quantidade=%s autorizado=%u\n",
        CQHChaveComposta::ChaveCompostaToString(d.GetChaveCompostaPVDAV()).c_str(),
        static_cast<unsigned>(d.GetTipoPVDAV()), static_cast<unsigned>(d.GetSituacao()),
        static_cast<long long>(d.GetNumeroSequencial()), d.GetPonteiroFilial(),
        d.GetPonteiroVendedor(), d.GetPonteiroCliente(), d.GetNumeroCOOCF(), d.GetNumeroCOOCNF(),
        d.GetDataEmissaoCF(), Valor(d.GetVlrTotalItens()).c_str(),
        Valor(d.GetVlrTotalDescontoItens()).c_str(),
        Valor(CyDe(d.GetVlrDescontoCondicaoPgto().int64 + d.GetVlrDescontoEspecial().int64))
            .c_str(),
        Valor(d.GetVlrAcrescimosCondicaoPagto()).c_str(), Valor(d.GetVlrTotalAPagar()).c_str(),
        Valor(d.GetQtdTotalItens()).c_str(), static_cast<unsigned>(d.GetDescontoAutorizado()));
    for (int i = 0; i < d.GetQuantidadeItem(); ++i) {
        const CQHDadosPVDAVItem& item = d.GetRefItem(i);
        // Anything but 'S' counts as 'P', so the field has one of two letters whatever is stored.
        const char tipo = item.GetTipoProdutoServico() == 'S' ? 'S' : 'P';
        std::printf(
            "ITEM produto=%u tipo=%c quantidade=%s unitario=%s desconto=%s total=%s "
            "final=%s situacao=%u\n",
            item.GetPonteiroProdutoServicoChave(), tipo, Valor(item.GetQuantidade()).c_str(),
            Valor(item.GetVlrUnitario()).c_str(), Valor(item.GetVlrTotalDesconto()).c_str(),
            Valor(item.GetVlrTotalItem()).c_str(), Valor(item.GetVlrFinalItem()).c_str(),
            static_cast<unsigned>(item.GetSituacaoItem()));
    }
    for (int i = 0; i < d.GetQuantidadeParcela(); ++i) {
        const CQHDadosPVDAVParcela& parcela = d.GetRefParcela(i);
        std::printf("PARCELA valor=%s vencimento=%u\n", Valor(parcela.GetVlrParcela()).c_str(),
                    parcela.GetDataVencimento());
    }
    // INFOOS lines carry make and model both as stored number and as code. The free texts go
    // through Texto, since a blank in a serial number would split the line.
    for (int i = 0; i < d.GetQuantidadeInfoOS(); ++i) {
        const CQHDadosPVDAVInfoOS& os = d.GetRefInfoOS(i);
        std::printf(
            "INFOOS tipo=%u equipamento=%u produto=%u marca=%u modelo=%u marcacodigo=%s "
            "modelocodigo=%s ano=%u serie=%s placa=%s renavam=%s\n",
            static_cast<unsigned>(os.GetTipoItemConserto()), os.GetPonteiroEquipamento(),
            os.GetPonteiroProdutoChave(), os.GetPonteiroMarca(), os.GetPonteiroModelo(),
            CodigoMarcaModelo(fachada, os.GetPonteiroMarca()).c_str(),
            CodigoMarcaModelo(fachada, os.GetPonteiroModelo()).c_str(),
            static_cast<unsigned>(os.GetAno()), Texto(os.GetNumeroSerie()).c_str(),
            Texto(os.GetPlaca()).c_str(), Texto(os.GetRenavam()).c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || !CodigoEmpresaValido(argv[1])) {
        std::fprintf(stderr, "uso: vb_lista_pvdav EMPRESA [CHAVE...]\n");
        return 2;
    }
    // Registered before the facade is built, so that it opens over CQHAcessoServidorLocal; the
    // lambda ignores its bool argument.
    CQHAcesso::DefineFabricaBackEnd([](bool) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoServidorLocal>();
    });
    int codigo = 0;
    {
        // On the normal way out this inner block ends the facade's life before the factory is
        // cleared below.
        CQHBufferDados fachada;
        CQHDadosInicializa inicializa;
        inicializa.SetEmpresa(argv[1]);
        inicializa.SetUsuario(1);
        inicializa.SetNumeroSessao(1);
        if (const long r = fachada.Inicializa(inicializa, false); r < 0) {
            std::fprintf(stderr, "vb_lista_pvdav: the base did not open (%ld)\n", r);
            CQHAcesso::DefineFabricaBackEnd({});
            return 1;
        }
        T_Lista<CQHDadosPVDAV> lista;
        long r = 0;
        if (argc == 2) {
            // The braces zero the other filter fields; the three kinds are bits joined in
            // TiposPVDAV.
            _REG_QH_FILTRO_PVDAVPS filtro{};
            filtro.TiposPVDAV =
                CQHDadosPVDAV::kTipoPV | CQHDadosPVDAV::kTipoDAV | CQHDadosPVDAV::kTipoDAVOS;
            r = fachada.BuscaPVDAV(filtro, &lista, 0xFFFF);
        } else {
            // One read per key, each given the same list; the first negative result ends the loop
            // and stays in r for the check below.
            for (int i = 2; i < argc && r >= 0; ++i) {
                const uint64_t chave =
                    CQHChaveComposta::ChaveCompostaFromString(argv[i], kModuloPVDAV);
                r = fachada.LePonteirosPVDAV(1, &chave, &lista, 0xFFFF);
            }
        }
        // Nothing has been printed yet, so a failed read leaves standard output empty rather than
        // with part of the documents.
        if (r < 0) {
            std::fprintf(stderr, "vb_lista_pvdav: the documents could not be read (%ld)\n", r);
            codigo = 1;
        } else {
            // Printing comes before Finaliza, as Imprime still reads makes and models through the
            // facade.
            for (int i = 0; i < lista.GetQuantidade(); ++i) Imprime(fachada, lista.GetRef(i));
        }
        fachada.Finaliza();
    }
    CQHAcesso::DefineFabricaBackEnd({});
    return codigo;
}
